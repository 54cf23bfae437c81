#include "interaction/gestures/draw_line_manager.h"

#include "ui/my_ugui.h"

namespace shop {

void DrawLineManager::OnStart() {
    if (!isShowing) Hide();
}

void DrawLineManager::Show() {
    isShowing = true;
    image->SetActive(true);
}

void DrawLineManager::Hide() {
    isShowing = false;
    image->SetActive(false);
}

// Late, so that the cable does not trail a frame behind its plug.
void DrawLineManager::OnLateFrame() {
    if (!isShowing || !startPos || !endPos) return;
    const Vec3 start = startPos->Position();
    const Vec3 end = endPos->Position();
    image->SetPosition((start + end) * 0.5f);
    image->rect.sizeOffset.y = glm::distance(start, end) / kWorldPerHeightUnit;
    MyUGUI::LookAt(image, endPos);
}

}  // namespace shop
