#pragma once

#include "content/kit/node.h"
#include "ui/scores/report_card.h"
#include "ui/scores/scoreboard.h"

namespace shop::content {

// Each is on the root of a modal, hidden until its panel is shown.

/// The rabbit and the bear on stacks of crates, over their rolling scores of up to 60.
Ref<ScoreboardHistogramGroup> AddTally(Node canvas);
/// The table of six shoppers, with the rabbit last.
Ref<ChengJiDanCtrl> AddReportCard(Node canvas);

}  // namespace shop::content
