// The rules of room 22's buttons: they must be pressed in the order of `sequence` (indices into
// the room's buttons). A right press lights its button and counts; a wrong one puts every button
// out and starts the count again, so the next right press is the first of the sequence again.
#pragma once

#include <string>
#include <vector>

namespace Game::Levels::Level022 {

class Level022SequenceModel {
public:
    enum class Press { Right, Wrong, Completed, Ignored };

    Level022SequenceModel(int buttonCount, std::vector<int> sequence);

    // Authoring faults: an empty sequence, a button that does not exist, a button asked for twice
    // (a lit button takes no more presses, so the sequence could never be finished).
    std::vector<std::string> Problems() const;

    // Ignored once completed, for a lit button and for a button that does not exist.
    Press Pressed(int button);
    int count() const { return _count; }
    bool completed() const { return _completed; }
    bool lit(int button) const;

private:
    int _buttons;
    std::vector<int> _sequence;
    std::vector<bool> _lit;
    int _count = 0;
    bool _completed = false;
};

}  // namespace Game::Levels::Level022
