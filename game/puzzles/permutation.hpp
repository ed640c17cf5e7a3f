// A permutation of the positions 0 .. n - 1: p(i) is where the piece at position i goes.
// Rings that shift their pieces, tile swaps and scrambled boards are all permutations; their cycles
// say which pieces travel together and their parity says which arrangements can be reached at all.
#pragma once

#include <string>
#include <vector>

namespace Game::Puzzles {

class Permutation {
public:
    Permutation() = default;  // of no positions

    static Permutation Identity(int size);
    // From the images p(0) .. p(n - 1); throws std::invalid_argument unless every position appears once.
    static Permutation FromImage(std::vector<int> image);
    // From disjoint cycles, each (a b c ...) sending a to b, b to c, ..., the last back to a.
    // Throws std::invalid_argument for a position out of range or used twice.
    static Permutation FromCycles(int size, const std::vector<std::vector<int>>& cycles);
    static Permutation Cycle(int size, const std::vector<int>& cycle) { return FromCycles(size, {cycle}); }

    int size() const { return static_cast<int>(_image.size()); }
    const std::vector<int>& image() const { return _image; }
    int operator()(int position) const { return _image[static_cast<size_t>(position)]; }

    // This one first, then `next`: (p.Then(q))(i) = q(p(i)).
    Permutation Then(const Permutation& next) const;
    Permutation Inverse() const;
    // Applied `times` times in a row; a negative count repeats the inverse.
    Permutation Power(int times) const;

    // The cycles longer than one, each starting at its smallest position, ordered by that position.
    std::vector<std::vector<int>> Cycles() const;
    // Even permutations are products of an even number of swaps.
    bool IsEven() const;
    bool IsIdentity() const;
    // How many times it must be applied to give the identity.
    long long Order() const;

    // Moves the piece at position i to position p(i); `pieces` must have size() entries.
    template <class T>
    std::vector<T> Apply(const std::vector<T>& pieces) const {
        std::vector<T> moved(pieces.size());
        for (size_t i = 0; i < _image.size(); ++i) moved[static_cast<size_t>(_image[i])] = pieces[i];
        return moved;
    }

    // Cycle notation, "(0 2 1)(3 4)", or "()" for the identity.
    std::string ToString() const;

    bool operator==(const Permutation&) const = default;

private:
    explicit Permutation(std::vector<int> image) : _image(std::move(image)) {}
    std::vector<int> _image;
};

}  // namespace Game::Puzzles
