// The rules of room 46's shields: they must be pressed in the order of `shieldsCombination`
// (indices into the room's shields; a shield may come up more than once, since a pressed shield
// springs back). A right press counts; a wrong one starts the count again, and the press that was
// wrong does not count as the first of a new try.
#pragma once

#include <string>
#include <vector>

namespace Game::Levels::Level046 {

class Level046ShieldOrder {
public:
    enum class Press { Right, Wrong, Completed, Ignored };

    Level046ShieldOrder(int shieldCount, std::vector<int> combination);

    // Authoring faults: an empty combination, a shield that does not exist.
    std::vector<std::string> Problems() const;

    // Ignored once completed and for a shield that does not exist.
    Press Pressed(int shield);
    int count() const { return _count; }
    bool completed() const { return _completed; }
    // The shield due next, or -1 once completed (or for an empty combination).
    int Due() const;

private:
    int _shields;
    std::vector<int> _combination;
    int _count = 0;
    bool _completed = false;
};

}  // namespace Game::Levels::Level046
