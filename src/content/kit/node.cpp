/*
 * Implements the chained shorthand with which scenes are described. Calls that add a child create
 * it under this object and return it, while the rest change the object in place and return the
 * same node, so a chain goes on from whichever came back. Some calls overwrite what earlier ones
 * set, so the order within a chain matters.
 */
#include "content/kit/node.h"

namespace shop::content {
namespace {

// The least side of a touch area, in the parent's units, so after the object's own scale.
constexpr float kSmallestTouchArea = 80;

// An image that is already there comes back untouched, so calling Showing after Touchable does not
// stop the object from catching touches.
Ref<Image> UntouchableImage(Ref<SceneObject> object) {
    if (const Ref<Image> image = object->Get<Image>()) return image;
    const Ref<Image> image = object->Add<Image>();
    image->catchesTouches = false;
    return image;
}

}  // namespace

Node Node::RootCanvas(std::string name, int sortingOrder) {
    const Node root = Root(std::move(name));
    const Ref<Canvas> canvas = root.Add<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->Fit();
    return root;
}

Node Node::Root(std::string name) {
    return SceneObject::Create(std::move(name));
}

Node Node::Template(std::string name) {
    return Resources::CreateTemplate(std::move(name));
}

Node Node::Child(std::string name) const {
    return SceneObject::Create(std::move(name), &**this);
}

Node Node::Layer(std::string name) const {
    return Child(std::move(name)).Stretched();
}

Node Node::Art(std::string name, std::string_view picture) const {
    return Child(std::move(name)).Showing(picture);
}

Node Node::Panel(std::string name, std::string_view picture, Vec2 size, Vec2 border) const {
    const Node panel = Art(std::move(name), picture).Sized(size);
    panel.Get<Image>()->sliceBorder = border;
    return panel;
}

Node Node::Label(std::string name, std::string text, int fontSize) const {
    const Node node = Child(std::move(name));
    const Ref<Text> label = node.Add<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = palette::kOutline;
    return node;
}

Node Node::At(float x, float y) const {
    (*this)->SetAnchoredPosition({x, y});
    return *this;
}

Node Node::Pinned(Vec2 anchor, float x, float y) const {
    (*this)->rect.anchorMin = anchor;
    (*this)->rect.anchorMax = anchor;
    return At(x, y);
}

// This replaces the whole rect, so a pivot or size set earlier in the chain is lost. A margin of
// 24 makes the object 48 units smaller than its parent each way.
Node Node::Stretched(Vec2 margin) const {
    (*this)->rect = {.anchorMin = Vec2{0}, .anchorMax = Vec2{1}, .sizeOffset = -2.0f * margin};
    return At(0, 0);
}

Node Node::Sized(float width, float height) const {
    (*this)->SetSize({width, height});
    return *this;
}

Node Node::Pivot(float x, float y) const {
    (*this)->rect.pivot = {x, y};
    return *this;
}

// Multiplies the scale it finds, so calls add up: 1.25 and then 0.85 gives 1.0625. Turned, in
// contrast, replaces the angle.
Node Node::Scaled(float scale) const {
    (*this)->SetLocalScale((*this)->LocalScale() * scale);
    return *this;
}

Node Node::Mirrored() const {
    (*this)->SetLocalScale((*this)->LocalScale() * Vec3{-1, 1, 1});
    return *this;
}

Node Node::Turned(float degrees) const {
    (*this)->SetLocalAngles({0, 0, degrees});
    return *this;
}

Node Node::Showing(std::string_view picture) const {
    const Ref<Image> image = UntouchableImage(*this);
    image->picture = Picture::Named(picture);
    image->SetNativeSize();
    return *this;
}

Node Node::Tinted(Color color) const {
    // Text is a graphic as well, so a label is coloured directly and gets no image.
    if (!Get<Graphic>()) UntouchableImage(*this);
    Get<Graphic>()->color = color;
    return *this;
}

Node Node::Faded(float alpha) const {
    (*this)->GetOrAdd<AlphaGroup>()->alpha = alpha;
    return *this;
}

Node Node::Touchable() const {
    // An object with no picture gets a clear one, since it is the image that catches touches.
    if (!Get<Image>()) UntouchableImage(*this)->color = kClear;
    const Ref<Image> image = Get<Image>();
    image->catchesTouches = true;
    // Dividing by the scale turns the least side into the object's own units. At size 50 and scale
    // 0.5, 160 is needed, so the margin is 55 a side. The abs is for mirrored objects, whose x
    // scale is negative. Size and scale are read now, so later changes to them do not alter the
    // margin.
    const Vec2 needed = kSmallestTouchArea / glm::abs(Vec2{(*this)->LocalScale()});
    image->touchMargin = glm::max((needed - (*this)->Size()) * 0.5f, 0.0f);
    return *this;
}

Node Node::Sorted(int order) const {
    const Ref<Canvas> canvas = (*this)->GetOrAdd<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
    return *this;
}

Node Node::Inactive() const {
    (*this)->SetActive(false);
    return *this;
}

}  // namespace shop::content
