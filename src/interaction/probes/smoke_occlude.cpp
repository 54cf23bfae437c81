/*
 * Covers a thing by jumping the smoke's alpha to 1, after its size and any new place are set, and
 * uncovers it by dropping the alpha to 0.
 */
#include "interaction/probes/smoke_occlude.h"

#include "ui/my_ugui.h"

namespace shop {

void SmokeOcclude::OnStart() {
    MyUGUI::DisplayTran(Object(), false);
}

void SmokeOcclude::Show(float scale) {
    Object()->SetLocalScale(scale);
    MyUGUI::FadeImmediate(Object(), 1);
}

void SmokeOcclude::Show(Vec3 position, float scale) {
    Object()->SetPosition(position);
    Show(scale);
}

void SmokeOcclude::Hide() {
    MyUGUI::FadeImmediate(Object(), 0);
}

}  // namespace shop
