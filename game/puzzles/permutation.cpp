/*
 * Keeps a permutation as its image vector and builds the other operations on that. FromImage() and
 * FromCycles() check their input and throw, while the private constructor checks nothing, so other
 * code here must hand it a vector in which each position appears exactly once. Cycles() is the
 * shared basis for parity, order and text.
 */
#include "game/puzzles/permutation.hpp"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Game::Puzzles {

Permutation Permutation::Identity(int size) {
    // A negative size is treated as 0 and gives the empty permutation.
    std::vector<int> image(static_cast<size_t>(std::max(size, 0)));
    std::iota(image.begin(), image.end(), 0);
    return Permutation(std::move(image));
}

Permutation Permutation::FromImage(std::vector<int> image) {
    // n targets that are all in range and never repeat must cover all n positions, so no separate
    // test for missing ones is needed.
    std::vector<bool> seen(image.size(), false);
    for (int target : image) {
        if (target < 0 || target >= static_cast<int>(image.size()))
            throw std::invalid_argument("permutation: image " + std::to_string(target) + " is out of range 0.." +
                                        std::to_string(static_cast<int>(image.size()) - 1));
        if (seen[static_cast<size_t>(target)])
            throw std::invalid_argument("permutation: position " + std::to_string(target) + " is the image of two positions");
        seen[static_cast<size_t>(target)] = true;
    }
    return Permutation(std::move(image));
}

Permutation Permutation::FromCycles(int size, const std::vector<std::vector<int>>& cycles) {
    // Starting from the identity leaves positions that no cycle names where they are: size 5 with
    // (0 2 1) gives the image 2 0 1 3 4.
    Permutation result = Identity(size);
    // Shared by all the cycles, so a repeat is caught within one cycle or across two.
    std::vector<bool> used(result._image.size(), false);
    for (const std::vector<int>& cycle : cycles) {
        for (int position : cycle) {
            if (position < 0 || position >= size)
                throw std::invalid_argument("permutation: position " + std::to_string(position) + " is out of range 0.." +
                                            std::to_string(size - 1));
            if (used[static_cast<size_t>(position)])
                throw std::invalid_argument("permutation: position " + std::to_string(position) + " appears in two places of the cycles");
            used[static_cast<size_t>(position)] = true;
        }
        // The modulo sends the last entry back to the first. A cycle of one maps to itself, and an
        // empty one never reaches the division.
        for (size_t k = 0; k < cycle.size(); ++k)
            result._image[static_cast<size_t>(cycle[k])] = cycle[(k + 1) % cycle.size()];
    }
    return result;
}

Permutation Permutation::Then(const Permutation& next) const {
    if (next.size() != size())
        throw std::invalid_argument("permutation: composing sizes " + std::to_string(size()) + " and " +
                                    std::to_string(next.size()));
    std::vector<int> image(_image.size());
    // If this swaps 0 and 1 and `next` swaps 1 and 2, position 0 goes to 1 and then to 2.
    for (size_t i = 0; i < _image.size(); ++i) image[i] = next(_image[i]);
    return Permutation(std::move(image));
}

Permutation Permutation::Inverse() const {
    std::vector<int> image(_image.size());
    // Every slot gets written because no two positions share an image.
    for (size_t i = 0; i < _image.size(); ++i) image[static_cast<size_t>(_image[i])] = static_cast<int>(i);
    return Permutation(std::move(image));
}

Permutation Permutation::Power(int times) const {
    Permutation base = times < 0 ? Inverse() : *this;
    // Widened before negating, since the smallest int has no positive counterpart in int.
    long long remaining = times < 0 ? -static_cast<long long>(times) : times;
    Permutation result = Identity(size());
    while (remaining > 0) {  // square and multiply: powers of one permutation commute
        // For 5, binary 101, the result takes in the first and fourth powers and skips the second.
        if (remaining & 1) result = result.Then(base);
        base = base.Then(base);
        remaining >>= 1;
    }
    return result;
}

std::vector<std::vector<int>> Permutation::Cycles() const {
    std::vector<std::vector<int>> cycles;
    std::vector<bool> visited(_image.size(), false);
    for (size_t start = 0; start < _image.size(); ++start) {
        // Scanning upward means the first unvisited position is the smallest of its cycle, which
        // gives the promised order.
        if (visited[start] || _image[start] == static_cast<int>(start)) continue;
        std::vector<int> cycle;
        // Following images from `start` must lead back to it, as no other position can share an
        // image, so the walk collects exactly one cycle.
        for (int at = static_cast<int>(start); !visited[static_cast<size_t>(at)]; at = _image[static_cast<size_t>(at)]) {
            visited[static_cast<size_t>(at)] = true;
            cycle.push_back(at);
        }
        cycles.push_back(std::move(cycle));
    }
    return cycles;
}

bool Permutation::IsEven() const {
    // A cycle of length k is k - 1 swaps.
    size_t swaps = 0;
    // Cycles() omits fixed points, so the subtraction cannot wrap below zero. (0 2 1)(3 4) counts
    // 2 + 1 = 3 swaps and is odd.
    for (const std::vector<int>& cycle : Cycles()) swaps += cycle.size() - 1;
    return swaps % 2 == 0;
}

bool Permutation::IsIdentity() const {
    for (size_t i = 0; i < _image.size(); ++i)
        if (_image[i] != static_cast<int>(i)) return false;
    return true;
}

long long Permutation::Order() const {
    long long order = 1;
    // All cycles must come round together: lengths 3 and 2 give 6. The identity has no cycles
    // listed and keeps 1.
    for (const std::vector<int>& cycle : Cycles()) order = std::lcm(order, static_cast<long long>(cycle.size()));
    return order;
}

std::string Permutation::ToString() const {
    std::string text;
    for (const std::vector<int>& cycle : Cycles()) {
        text += "(";
        for (size_t k = 0; k < cycle.size(); ++k) text += (k ? " " : "") + std::to_string(cycle[k]);
        text += ")";
    }
    return text.empty() ? "()" : text;
}

}  // namespace Game::Puzzles
