#pragma once

#include "content/kit/node.h"
#include "game/customers/customer_display.h"

namespace shop::content {

/// The four customers on one spot, of whom one is shown. They are 220 by 320 units, with their feet 148
/// below the middle, and hold things on the picture's right.
struct CustomerFigure {
    Node looks;  ///< Its children are the customers, in the order of their ids.

    // The arms of all four, by pose.
    Refs<SceneObject> waving;
    Refs<SceneObject> withBasket;
    Refs<SceneObject> withBag;
    Refs<SceneObject> waiting;
    Refs<SceneObject> paying;
};

/// Shows today's customer, blinking, with a basket. That is all that a shelf or the scale needs.
///
///     AddCustomerFigure(popUp).looks.Scaled(1.2f);
CustomerFigure AddCustomerFigure(Node parent);

/// Hands the figure to the hall's controller.
void Connect(const CustomerFigure& figure, CustomerDisplayCtrl& control);
/// Hands it to the cashier desk's, where it waits or pays, and then carries its bag.
void Connect(const CustomerFigure& figure, CustomerDisplayCtrl2& control);

enum class Mood { Calm, Happy };

/// One particular customer, in one pose: `AddAnimal(lawn, "bear", "basket")`.
Node AddAnimal(Node parent, const std::string& animal, std::string_view arms, Mood mood = Mood::Calm);

/// Eyes from the pictures "<folder>/eyes_open" and "<folder>/eyes_shut", which blink every few seconds.
Node AddBlinkingEyes(Node face, std::string_view folder);

}  // namespace shop::content
