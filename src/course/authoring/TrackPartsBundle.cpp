/*
 * Compiles a bundle's plan into a template, and builds placed copies from templates. FromPlan
 * shifts the parts so that the way enters at the origin, which lets a generator join bundles by
 * moving the root alone. Instantiate hangs parts and decorations under one new root and links the
 * parts in order; SetSkin may later replace decorations in the bundle's own list.
 */
#include "course/authoring/TrackPartsBundle.h"

#include "course/authoring/plan/CoursePlan.h"
#include "course/data/PartKind.h"
#include "course/data/TrackSkinData.h"
#include "course/track/Decoration.h"
#include "course/track/TrackEditor.h"
#include "course/track/TrackPartBase.h"
#include "engine/core/Log.h"

namespace Golf::World {

BundleTemplate BundleTemplate::FromPlan(BundleTraits traits, std::string_view plan) {
    // A stand-in at either end leaves the bundle's own ends open.
    const bool isStart = traits.type == TrackPartType::Start;
    const bool isFinish = traits.type == TrackPartType::Finish;
    const std::string whole = fmt::format("{}\n{}\n{}", isStart ? "" : "start", plan, isFinish ? "" : "line 1");
    BundleTemplate bundle{std::move(traits), CoursePlan::Compile(whole).parts};
    if (!isFinish) bundle.parts.pop_back();
    if (!isStart) {
        const float toEntry = bundle.parts.front().length / 2;
        bundle.parts.erase(bundle.parts.begin());
        for (TrackPartData& part : bundle.parts) part.transform.localPosition.z += toEntry;
    }
    return bundle;
}

TrackPartsBundle& TrackPartsBundle::Instantiate(const BundleTemplate& source, TrackEditor& editor, GameObject& parent) {
    const auto build = [&](GameObject& root) {
        auto& bundle = root.AddComponent<TrackPartsBundle>();
        // Copies the traits only; the template's part records are not kept.
        static_cast<BundleTraits&>(bundle) = source;
        for (const TrackPartData& record : source.parts) {
            TrackPartBase* part = editor.InstantiateLoosePart(record, root);
            // A part that can't be made is left out, and the next one links to the last that was.
            if (!part) continue;
            if (!bundle.parts.empty()) part->SetPreNeighbor(bundle.parts.back());
            bundle.parts.push_back(part);
        }
        for (const ItemOnTrackData& record : source.decorations) {
            if (Decoration* made = bundle.AddDecoration(record.id, record.transform))
                bundle.decorations.push_back(made);
        }
    };
    return *Engine::Instantiate({"[Bundle] " + source.id, build}, &parent).GetComponent<TrackPartsBundle>();
}

void TrackPartsBundle::SetSkin(const TrackSkinData* skin) {
    if (!skin) return;
    for (TrackPartBase* part : parts) part->SetSkin(*skin);
    for (Handle<Decoration>& decoration : decorations) {
        if (decoration->skinType == skin->type) continue;
        if (decoration->size == DecorationSize::None) {
            decoration->SetSkin(*skin);
        } else if (const auto* prefab = skin->GetRamdonDecoration(decoration->size)) {
            // The replacement takes its placement from the old decoration, which therefore must
            // still exist. If the skin has none of this size, the old one stays.
            Decoration* replacement = AddDecoration(prefab->id, decoration->Data().transform);
            DestroyImmediate(decoration->gameObject());
            decoration = replacement;
        }
    }
}

// Answers null, with an error logged, for an unknown id. The caller has to list the result itself.
Decoration* TrackPartsBundle::AddDecoration(std::string_view decorationId, const TransformStruct& placement) {
    const Template* source = Resources::Load(DecorationPath(decorationId));
    if (!source) {
        Log::Error("[ Track Constructor ] Cant find decoration with id = {}", decorationId);
        return nullptr;
    }
    auto* decoration = Engine::Instantiate(*source, &gameObject()).GetComponent<Decoration>();
    decoration->SetData({std::string(decorationId), placement});
    return decoration;
}

}  // namespace Golf::World
