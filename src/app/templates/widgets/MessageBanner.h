#pragma once

#include "app/templates/kit/Node.h"

namespace Golf::App {

// A UI::MessageText across the upper part of `parent`, clear of the top bar.
Node AddMessageBanner(Node parent);

}  // namespace Golf::App
