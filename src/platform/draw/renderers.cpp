#include "platform/draw/renderers.h"

namespace shop {

void Sprite::Draw(Painter&) const {}

void Line::Draw(Painter&) const {}

}  // namespace shop
