#pragma once

#include "content/kit/node.h"
#include "services/store/privacy_policy.h"

namespace shop::content {

/// The language button, in the top left corner, and the panel for grown-ups that it opens.
void AddLanguagePanel(Node canvas);

/// The card that asks a parent for consent. The caller tells the gate what to keep hidden meanwhile.
Ref<PrivacyPolicyView> AddConsentGate(Node canvas);

/// What a grown-up is told when this computer cannot open a link, in front of the panels that have them.
void AddLinkNotice(Node canvas);

/// Puts a round button in the column down the left edge; the language button has row 0.
Node InLeftColumn(Node button, int row);

}  // namespace shop::content
