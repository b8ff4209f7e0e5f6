/*
 * Projects the object's position to the screen and submits a label there, with its type size
 * converted from world units to pixels.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/pipeline/DrawList.h"

namespace Engine {

void TextMesh::Submit(DrawList& list) {
    const float pixels = size * transform().lossyScale().y * list.view().pixelsPerUnit();
    if (text.empty() || pixels <= 0) return;
    list.AddLabel({text, list.view().WorldToScreen(transform().position()), pixels, material.color, outline});
}

}  // namespace Engine
