#pragma once

// Everything that a screen's builder is written with. Begin at Node.h.

#include "app/templates/kit/Frames.h"
#include "app/templates/kit/Motion.h"
#include "app/templates/kit/Node.h"
#include "app/templates/kit/Skin.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
