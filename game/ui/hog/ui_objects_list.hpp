// The list of sought objects at the bottom of the hidden-object screen (and of the game screen when
// a door level's room is a search): one slot (`links`) per object listed, each with the object's
// picture and its name in the player's language.
//
//   LinkObject(o)              the first free slot takes `o`: its picture at native size when the
//                              sprite is under IMAGE_SIZE design pixels both ways, else fitted into
//                              IMAGE_SIZE x IMAGE_SIZE with its aspect kept; opaque; the name shown.
//                              With every slot taken nothing is shown (the search still counts it).
//   PlayUnlinkingAnimation(o)  the slot of `o` punches its picture's scale and fades it out.
//   UnlinkObject(o)            the slot of `o` is freed: picture and name cleared and hidden.
//   UnlinkAll()                every slot is freed.
//
// The list registers itself with UIManager as the object list on creation and again whenever it is
// enabled, so the list on the screen being shown is the one the search talks to.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween_handle.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game::HOG {
class HOGObject;
}

namespace Game::UI::Hog {

class UIObjectsList : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float IMAGE_SIZE = 130;
    static constexpr float PUNCH = 1.1f;
    static constexpr float PUNCH_TIME = 0.5f;
    static constexpr int PUNCH_VIBRATO = 2;
    static constexpr float PUNCH_ELASTICITY = 1.0f;
    static constexpr float FADE_TIME = 0.5f;

    struct ObjectLink {
        engine::Weak<engine::Text> label;
        engine::Weak<engine::Image> image;
        engine::Weak<HOG::HOGObject> searchableObject;
        bool active = false;
    };

    // Set in the template: one per slot.
    std::vector<ObjectLink> links;

    void LinkObject(HOG::HOGObject& searchableObject);
    void UnlinkObject(HOG::HOGObject& searchableObject);
    void PlayUnlinkingAnimation(HOG::HOGObject& searchableObject);
    void UnlinkAll();

    // The slot showing that object, or none.
    const ObjectLink* LinkOf(const HOG::HOGObject& searchableObject) const;

    void Awake() override;
    void OnEnable() override;

private:
    ObjectLink* Find(const HOG::HOGObject& searchableObject);
    void Clear(ObjectLink& link);
    void Register();
};

}  // namespace Game::UI::Hog
