// Template registrations of the interface components, their enums and records.
//
// Rectangles are set through their setters, so each one lays out against its parent as soon as
// it is set (parents come first in a template). Labels take a built-in font style; fonts and raw
// textures have no file loader, so code sets those.
#include "engine/assets/asset_ref.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/aspect_ratio_fitter.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/linear_layout_group.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_renderer.hpp"

namespace engine {

// ---- shared enums and records

ROOMLOCK_REGISTER_ENUM(TextAnchor, [](auto& e) {
    // Each name is tied to its enumerator, so the order of these lines is free. The order in the
    // enum itself is not: the fraction helpers compute from the value, as LowerCenter is 7, giving
    // 7 % 3 = 1 (0.5 across) and 7 / 3 = 2 (1 from the top).
    e.Value("UpperLeft", TextAnchor::UpperLeft);
    e.Value("UpperCenter", TextAnchor::UpperCenter);
    e.Value("UpperRight", TextAnchor::UpperRight);
    e.Value("MiddleLeft", TextAnchor::MiddleLeft);
    e.Value("MiddleCenter", TextAnchor::MiddleCenter);
    e.Value("MiddleRight", TextAnchor::MiddleRight);
    e.Value("LowerLeft", TextAnchor::LowerLeft);
    e.Value("LowerCenter", TextAnchor::LowerCenter);
    e.Value("LowerRight", TextAnchor::LowerRight);
});

// Both Text and TextRenderer take this style. Their `font` pointer is not registered, so unless
// code sets it, it stays null and the style picks the default font.
ROOMLOCK_REGISTER_ENUM(FontStyle, [](auto& e) {
    e.Value("Normal", FontStyle::Normal);
    e.Value("Bold", FontStyle::Bold);
});

// x, y: the minimum corner; width, height.
ROOMLOCK_REGISTER_RECORD(Rect, [](auto& r) {
    // Record fields are bound by member pointer, so values are written straight into the struct
    // with no setter to check them; a negative width is not caught here.
    r.Field("x", &Rect::x);
    r.Field("y", &Rect::y);
    r.Field("width", &Rect::width);
    r.Field("height", &Rect::height);
});

// ---- rectangles and canvases

ROOMLOCK_REGISTER_COMPONENT(RectTransform, [](auto& t) {
    // Base ties this type to the registration of Transform, so the entries below are only those a
    // rectangle adds.
    t.Base(TypeTag<Transform>{});
    t.Property("anchorMin", &RectTransform::SetAnchorMin);
    t.Property("anchorMax", &RectTransform::SetAnchorMax);
    t.Property("pivot", &RectTransform::SetPivot);
    t.Property("anchoredPosition", &RectTransform::SetAnchoredPosition);
    t.Property("sizeDelta", &RectTransform::SetSizeDelta);
    t.Property("offsetMin", &RectTransform::SetOffsetMin);
    t.Property("offsetMax", &RectTransform::SetOffsetMax);
});

ROOMLOCK_REGISTER_ENUM(CanvasRenderMode, [](auto& e) {
    e.Value("ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay);
    e.Value("WorldSpace", CanvasRenderMode::WorldSpace);
});

ROOMLOCK_REGISTER_COMPONENT(Canvas, [](auto& t) {
    // Field binds a data member and Property binds a setter. Use Property wherever a change must
    // run code in the component, as the two sorting entries do; a Field write bypasses the class
    // entirely.
    t.Field("renderMode", &Canvas::renderMode);
    t.Property("sortingLayer", &Canvas::SetSortingLayer);
    t.Property("sortingOrder", &Canvas::SetSortingOrder);
});

ROOMLOCK_REGISTER_ENUM(CanvasScaler::ScreenMatchMode, [](auto& e) {
    e.Value("MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    e.Value("Expand", CanvasScaler::ScreenMatchMode::Expand);
});

ROOMLOCK_REGISTER_COMPONENT(CanvasScaler, [](auto& t) {
    // All three are plain data members, so writing one runs no code of the scaler at that moment.
    t.Field("referenceResolution", &CanvasScaler::referenceResolution);
    t.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
    t.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
});

ROOMLOCK_REGISTER_COMPONENT(CanvasGroup, [](auto& t) {
    // These are plain members too, so a write here does not notify the controls below the group;
    // Selectable::IsInteractable looks at the groups above when asked.
    t.Field("alpha", &CanvasGroup::alpha);
    t.Field("interactable", &CanvasGroup::interactable);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
});

// Registered without a body because it has no values to set; the registration alone makes the type
// known.
ROOMLOCK_REGISTER_COMPONENT(RectMask);

// ---- graphics

ROOMLOCK_REGISTER_COMPONENT(Graphic, [](auto& t) {
    // Entries placed here serve Image, RawImage and Text, which name Graphic as their base and do
    // not list colour again.
    t.Property("color", &Graphic::SetColor);
    t.Field("raycastTarget", &Graphic::raycastTarget);
});

// Nested enums are registered under their qualified type, while the value names stay short.
// "Horizontal" is also a value of GridLayoutGroup::Axis, so a name has meaning only together with
// the type of the field it is given to.
ROOMLOCK_REGISTER_ENUM(Image::Type, [](auto& e) {
    e.Value("Simple", Image::Type::Simple);
    e.Value("Sliced", Image::Type::Sliced);
    e.Value("Filled", Image::Type::Filled);
});

ROOMLOCK_REGISTER_ENUM(Image::FillMethod, [](auto& e) {
    e.Value("Horizontal", Image::FillMethod::Horizontal);
    e.Value("Vertical", Image::FillMethod::Vertical);
    e.Value("Radial90", Image::FillMethod::Radial90);
    e.Value("Radial180", Image::FillMethod::Radial180);
    e.Value("Radial360", Image::FillMethod::Radial360);
});

ROOMLOCK_REGISTER_COMPONENT(Image, [](auto& t) {
    t.Base(TypeTag<Graphic>{});
    // The registered value type is an asset reference while SetSprite takes the shared object, so
    // a lambda converts between them. The `template` keyword is required because `t` has a deduced
    // type; without it the `<` would parse as less-than.
    t.template Setter<AssetRef<Sprite>>("sprite", [](Image& i, AssetRef<Sprite> s) { i.SetSprite(s.shared()); });
    t.Field("type", &Image::type);
    t.Field("preserveAspect", &Image::preserveAspect);
    t.Field("fillCenter", &Image::fillCenter);
    t.Field("fillMethod", &Image::fillMethod);
    // Written directly, without a setter that could limit the value at this point.
    t.Field("fillAmount", &Image::fillAmount);
    t.Field("fillOrigin", &Image::fillOrigin);  // the index of an Image::Origin* value of fillMethod
    t.Field("fillClockwise", &Image::fillClockwise);
    // Method exposes a function under a name to be called, in contrast to the entries above, which
    // hold values.
    t.Method("SetNativeSize", &Image::SetNativeSize);
});

ROOMLOCK_REGISTER_COMPONENT(RawImage, [](auto& t) {
    // Colour and raycastTarget come through Graphic, leaving only the texture rectangle to add
    // here.
    t.Base(TypeTag<Graphic>{});
    t.Field("uvRect", &RawImage::uvRect);
});

ROOMLOCK_REGISTER_COMPONENT(Text, [](auto& t) {
    t.Base(TypeTag<Graphic>{});
    // The string goes through SetText because the generator needs valid UTF-8 and `_text` is
    // private; a Field could not reach it.
    t.Property("text", &Text::SetText);
    // The settings from here on can be plain fields: TextGenerator::Populate compares the complete
    // settings with those of its last call, so a changed value is noticed without a setter. A new
    // setting that affects the raster must therefore also be a member of TextSettings.
    t.Field("fontStyle", &Text::fontStyle);
    // Used only while bestFit is off; with it on, the size comes from the minSize and maxSize
    // range.
    t.Field("fontSize", &Text::fontSize);
    t.Field("alignment", &Text::alignment);
    // Takes effect only when the rectangle has a width above 0; without one, lines break at
    // newlines alone.
    t.Field("wrap", &Text::wrap);
    // A factor on the font's line distance, so 1 keeps the font's own spacing and 2 doubles it.
    t.Field("lineSpacing", &Text::lineSpacing);
    t.Field("bestFit", &Text::bestFit);
    // With 10 and 40, best fit returns 40 if the text fits at that size, otherwise the largest
    // fitting size down to 10. The two may be given in either order.
    t.Field("minSize", &Text::minSize);
    t.Field("maxSize", &Text::maxSize);
    // The same function as the "text" property, registered again so that it can also be called by
    // name.
    t.Method("SetText", &Text::SetText);
});

ROOMLOCK_REGISTER_COMPONENT(TextRenderer, [](auto& t) {
    // TextRenderer derives from Renderer, not Graphic, so no Graphic base is named here and text
    // and colour are registered on the type itself.
    t.Property("text", &TextRenderer::SetText);
    t.Property("color", &TextRenderer::SetColor);
    t.Field("fontStyle", &TextRenderer::fontStyle);
    t.Field("fontSize", &TextRenderer::fontSize);
    t.Field("alignment", &TextRenderer::alignment);
    // On by default, yet without effect until boxSize.x is above 0, since the default box has no
    // limits.
    t.Field("wrap", &TextRenderer::wrap);
    t.Field("lineSpacing", &TextRenderer::lineSpacing);
    // Given in design pixels, 100 to a world unit: a box 250 wide covers 2.5 units before the
    // object's scale.
    t.Field("boxSize", &TextRenderer::boxSize);
    t.Field("pivot", &TextRenderer::pivot);
    // The sorting setters are inherited, not declared in TextRenderer, and are registered here
    // because no base is named that would bring them.
    t.Property("sortingLayer", &TextRenderer::SetSortingLayer);
    t.Property("sortingOrder", &TextRenderer::SetSortingOrder);
    t.Method("SetText", &TextRenderer::SetText);
});

// ---- layout

ROOMLOCK_REGISTER_RECORD(RectOffset, [](auto& r) {
    r.Field("left", &RectOffset::left);
    r.Field("right", &RectOffset::right);
    r.Field("top", &RectOffset::top);
    r.Field("bottom", &RectOffset::bottom);
});

ROOMLOCK_REGISTER_COMPONENT(LayoutGroup, [](auto& t) {
    // LinearLayoutGroup and GridLayoutGroup both name this type as their base, so an entry added
    // here reaches every layout group registered below.
    t.Field("padding", &LayoutGroup::padding);
    t.Field("childAlignment", &LayoutGroup::childAlignment);
});

ROOMLOCK_REGISTER_COMPONENT(LinearLayoutGroup, [](auto& t) {
    t.Base(TypeTag<LayoutGroup>{});
    // Kept at this level because GridLayoutGroup has a spacing of its own and does not derive from
    // the linear group.
    t.Field("spacing", &LinearLayoutGroup::spacing);
    t.Field("childControlWidth", &LinearLayoutGroup::childControlWidth);
    t.Field("childControlHeight", &LinearLayoutGroup::childControlHeight);
});

// Adds no values of its own: spacing and the child control flags come from LinearLayoutGroup, and
// padding and childAlignment from LayoutGroup one step further up. The horizontal group follows
// the same chain.
ROOMLOCK_REGISTER_COMPONENT(VerticalLayoutGroup, [](auto& t) { t.Base(TypeTag<LinearLayoutGroup>{}); });
ROOMLOCK_REGISTER_COMPONENT(HorizontalLayoutGroup, [](auto& t) { t.Base(TypeTag<LinearLayoutGroup>{}); });

ROOMLOCK_REGISTER_ENUM(GridLayoutGroup::Corner, [](auto& e) {
    // These four names also occur in TextAnchor, but the types are separate: a corner has no
    // centre or middle value, so "UpperCenter" works for an alignment and not for a corner.
    e.Value("UpperLeft", GridLayoutGroup::Corner::UpperLeft);
    e.Value("UpperRight", GridLayoutGroup::Corner::UpperRight);
    e.Value("LowerLeft", GridLayoutGroup::Corner::LowerLeft);
    e.Value("LowerRight", GridLayoutGroup::Corner::LowerRight);
});

ROOMLOCK_REGISTER_ENUM(GridLayoutGroup::Axis, [](auto& e) {
    e.Value("Horizontal", GridLayoutGroup::Axis::Horizontal);
    e.Value("Vertical", GridLayoutGroup::Axis::Vertical);
});

ROOMLOCK_REGISTER_ENUM(GridLayoutGroup::Constraint, [](auto& e) {
    e.Value("Flexible", GridLayoutGroup::Constraint::Flexible);
    e.Value("FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount);
    e.Value("FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount);
});

ROOMLOCK_REGISTER_COMPONENT(GridLayoutGroup, [](auto& t) {
    t.Base(TypeTag<LayoutGroup>{});
    t.Field("cellSize", &GridLayoutGroup::cellSize);
    // A different member from LinearLayoutGroup::spacing despite the shared name; changing one
    // registration leaves the other alone.
    t.Field("spacing", &GridLayoutGroup::spacing);
    t.Field("startCorner", &GridLayoutGroup::startCorner);
    t.Field("startAxis", &GridLayoutGroup::startAxis);
    t.Field("constraint", &GridLayoutGroup::constraint);
    t.Field("constraintCount", &GridLayoutGroup::constraintCount);
});

ROOMLOCK_REGISTER_ENUM(ContentSizeFitter::FitMode, [](auto& e) {
    e.Value("Unconstrained", ContentSizeFitter::FitMode::Unconstrained);
    e.Value("PreferredSize", ContentSizeFitter::FitMode::PreferredSize);
});

ROOMLOCK_REGISTER_COMPONENT(ContentSizeFitter, [](auto& t) {
    // Each axis has its own mode, so one can follow the content while the other is left alone.
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
    t.Field("verticalFit", &ContentSizeFitter::verticalFit);
});

ROOMLOCK_REGISTER_ENUM(AspectRatioFitter::AspectMode, [](auto& e) {
    // "None" is also a value of Selectable::Transition; the enum type keeps the two apart.
    e.Value("None", AspectRatioFitter::AspectMode::None);
    e.Value("WidthControlsHeight", AspectRatioFitter::AspectMode::WidthControlsHeight);
    e.Value("HeightControlsWidth", AspectRatioFitter::AspectMode::HeightControlsWidth);
    e.Value("FitInParent", AspectRatioFitter::AspectMode::FitInParent);
    e.Value("EnvelopeParent", AspectRatioFitter::AspectMode::EnvelopeParent);
});

ROOMLOCK_REGISTER_COMPONENT(AspectRatioFitter, [](auto& t) {
    t.Field("aspectMode", &AspectRatioFitter::aspectMode);
    t.Field("aspectRatio", &AspectRatioFitter::aspectRatio);
    t.Field("envelopeCanvas", &AspectRatioFitter::envelopeCanvas);
});

// ---- scrolling

ROOMLOCK_REGISTER_ENUM(ScrollRect::MovementType, [](auto& e) {
    e.Value("Unrestricted", ScrollRect::MovementType::Unrestricted);
    e.Value("Elastic", ScrollRect::MovementType::Elastic);
    e.Value("Clamped", ScrollRect::MovementType::Clamped);
});

ROOMLOCK_REGISTER_COMPONENT(ScrollRect, [](auto& t) {
    // References to other objects arrive as weak handles. The lambda unwraps the handle because
    // SetContent takes what Get() returns, and going through the setter lets the scroll view react
    // to the change. The viewport below works the same way.
    t.template Setter<Weak<RectTransform>>("content", [](ScrollRect& s, Weak<RectTransform> r) { s.SetContent(r.Get()); });
    t.template Setter<Weak<RectTransform>>("viewport",
                                           [](ScrollRect& s, Weak<RectTransform> r) { s.SetViewport(r.Get()); });
    t.Field("horizontal", &ScrollRect::horizontal);
    t.Field("vertical", &ScrollRect::vertical);
    t.Field("movementType", &ScrollRect::movementType);
    t.Field("elasticity", &ScrollRect::elasticity);
    t.Field("inertia", &ScrollRect::inertia);
    t.Field("decelerationRate", &ScrollRect::decelerationRate);
    // The normalized positions are registered as calls and not as values, so they cannot be given
    // among the component's settings.
    t.Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
    t.Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
    t.Method("StopMovement", &ScrollRect::StopMovement);
});

// ---- controls

ROOMLOCK_REGISTER_ENUM(Selectable::Transition, [](auto& e) {
    // Only the transition kind is registered. Selectable::State is left out because it is read
    // through currentState() and has no setter.
    e.Value("None", Selectable::Transition::None);
    e.Value("ColorTint", Selectable::Transition::ColorTint);
});

ROOMLOCK_REGISTER_RECORD(ColorBlock, [](auto& r) {
    // This record is the value type of Selectable's `colors`, so all tints of a control are set as
    // one nested value. The defaults live in the struct: normal is white, and disabled is the
    // pressed grey at half alpha.
    r.Field("normalColor", &ColorBlock::normalColor);
    r.Field("pressedColor", &ColorBlock::pressedColor);
    r.Field("disabledColor", &ColorBlock::disabledColor);
    r.Field("colorMultiplier", &ColorBlock::colorMultiplier);
    r.Field("fadeDuration", &ColorBlock::fadeDuration);
});

ROOMLOCK_REGISTER_COMPONENT(Selectable, [](auto& t) {
    // Bound to the setter because `_interactable` is private. It sets only the control's own flag;
    // a canvas group above can still turn interaction off.
    t.Property("interactable", &Selectable::SetInteractable);
    t.Field("transition", &Selectable::transition);
    t.Field("colors", &Selectable::colors);
    // Same unwrapping as for the scroll view's content: SetTargetGraphic takes a raw pointer, and
    // the control keeps it as a weak reference, so it does not own the graphic.
    t.template Setter<Weak<Graphic>>("targetGraphic",
                                     [](Selectable& s, Weak<Graphic> g) { s.SetTargetGraphic(g.Get()); });
    t.Method("SetInteractable", &Selectable::SetInteractable);
});

ROOMLOCK_REGISTER_COMPONENT(Button, [](auto& t) {
    // Transition, colours, target graphic and the interactable flag all come from Selectable; a
    // button adds only its click entry and a call.
    t.Base(TypeTag<Selectable>{});
    t.Field("onClick", &Button::onClick);
    // Lets a press be triggered by name, without a pointer event.
    t.Method("Press", &Button::Press);
});

}  // namespace engine
