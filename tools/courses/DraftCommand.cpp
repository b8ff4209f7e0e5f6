/*
 * Makes or changes a draft course from command-line options, checks it and may ship it. The work
 * goes in a fixed order: open or copy, generate, edit, place scenery, check, save. Until the
 * scenery is placed, the changes are made on a live track, whose data is then copied for the last
 * steps. A refusal travels as an exception to the outer Draft, which joins the logged errors to
 * its message.
 */
#include <tuple>

#include "course/authoring/SceneryPlacer.h"
#include "course/authoring/TrackAutoGenerator.h"
#include "course/authoring/TrackFiles.h"
#include "course/data/TrackSkinData.h"
#include "course/items/obstacles/ObstacleBase.h"
#include "course/items/pickups/PickUpBase.h"
#include "course/track/PartLayout.h"
#include "course/track/TrackPartBase.h"
#include "courses/Commands.h"
#include "courses/Shipped.h"
#include "courses/Workshop.h"

namespace Courses {
namespace {

// A generated course that crosses itself is thrown away and drawn again.
constexpr int GENERATOR_ATTEMPTS = 50;

// A zero or an empty list means that the option was not given, so the steps below test for that.
struct DraftOptions {
    std::string name;
    std::string folder = ".";
    std::uint64_t seed = 1;
    int copyOf = 0;
    int bundles = 0;
    int skin = 0;
    std::vector<int> removals;
    std::vector<std::string> parts;
    // Kind of item, number of the part, then x and z on that part.
    std::vector<std::tuple<std::string, int, float, float>> items;
    int shipAs = 0;
};

// Parts are counted from 1, so 1 gives parts[0]. Zero and numbers past the end are refused.
TrackPartBase& PartNumbered(TrackConstructor& track, int number) {
    if (number < 1 || number > std::ssize(track.parts)) throw std::runtime_error(fmt::format("no part {}", number));
    return *track.parts[number - 1];
}

void Generate(TrackConstructor& track, const DraftOptions& options) {
    TrackAutoGenerator generator(track);
    generator.LoadShippedBundles();
    generator.BundlesAmount = options.bundles;
    generator.SkinType = static_cast<TrackSkinType>(options.skin);
    // Generates once before asking about overlap, then again while the course crosses itself.
    // After 50 attempts the last course stands as it is, and the check in Draft has to judge it.
    for (int attempt = 0; attempt == 0 || (attempt < GENERATOR_ATTEMPTS && generator.CheckTrackForOverlap());
         ++attempt) {
        generator.GenerateRandomTrack();
    }
    // Takes over the skin that the generator settled on. Edit comes later and puts a skin given by
    // option in its place.
    track.data.skin = generator.selectedSkin->type;
}

// The draft's own file when it has one, else a new course.
void Open(TrackConstructor& track, const DraftOptions& options) {
    const TrackData blank{.trackName = options.name, .skin = TrackSkinType::Grass};
    const std::string fileName = TrackFiles::GetTrackFileName(blank);
    // A copy goes before an existing draft of the same name: that file is not read, and the save
    // at the end replaces it.
    if (options.copyOf > 0) {
        const std::optional<TrackData> original = Shipped::Read(options.copyOf);
        if (!original) throw std::runtime_error(fmt::format("there is no course {}", options.copyOf));
        TrackEditor(track).LoadTrackFromData(*original);
    } else if (!TrackFiles::CheckFileExist(fileName)) {
        TrackEditor(track).CreateNewTrack(blank);
    } else if (!TrackFiles::LoadTrackFromJson(track, fileName)) {
        throw std::runtime_error("cannot read the draft " + fileName);
    }
    // A copied course arrives with the original's name, while the draft has to bear its own.
    track.data.trackName = options.name;
}

// Removals come first, then new parts, then items. The part number of an item therefore counts the
// parts as they stand after both, and an item can go on a part added by the same command.
void Edit(TrackConstructor& track, const DraftOptions& options) {
    TrackEditor editor(track);
    if (options.skin > 0) track.data.skin = static_cast<TrackSkinType>(options.skin);
    // Each number is looked up in the list as the earlier removals left it.
    for (int number : options.removals) {
        // The parts after it close the gap.
        TrackPartBase& doomed = PartNumbered(track, number);
        // Has to run before the removal, while the links that lead from the doomed part are still
        // there.
        for (TrackPartBase* part = doomed.nextPart; part; part = part->nextPart) part->SetIsAutoPosition(true);
        editor.Remove(doomed);
        // Switched off again on all parts, so that later edits do not move them.
        for (TrackPartBase* part : track.parts) part->SetIsAutoPosition(false);
    }
    for (const std::string& id : options.parts) {
        if (!editor.InstantiateTrackPart(id, true)) throw std::runtime_error("there is no kind of part called " + id);
    }
    for (const auto& [id, number, x, z] : options.items) {
        TrackPartBase& part = PartNumbered(track, number);
        // The pick-ups are asked first. An id they do not know, or could not make, is tried as an
        // obstacle.
        ItemOnTrackBase* item = editor.pickUpDataBase.contains(id) ? editor.InstantiatePickUp(id, part, true) : nullptr;
        if (!item) item = editor.InstantiateObstacle(id, part, true);
        if (!item) throw std::runtime_error("there is no kind of item called " + id);
        item->transform().SetLocalPosition(part.Layout().At(Vec2(x, z)));
    }
    editor.UpdateParts();
    // Draft reads `track.data` next, so the edits made in the scene must be in it by then.
    editor.SaveDataChanges();
}

bool Draft(Workshop& workshop, const DraftOptions& options) {
    TrackConstructor& track = workshop.Build({});
    // Drops whatever building an empty course has logged.
    workshop.TakeErrors();
    Open(track, options);
    // A draft in the making may lack its hole, which its load logs; a refusal from here on says only what it lacked.
    workshop.TakeErrors();
    if (options.bundles > 0) Generate(track, options);
    Edit(track, options);

    TrackData course = track.data;
    // Scenery depends on where the parts lie, so it waits until the edits are done.
    course.decorations = PlaceScenery(course);
    // Set before the check, so that the course is judged and reported under the number it would
    // ship as.
    if (options.shipAs > 0) course.num = options.shipAs;
    workshop.TakeErrors();
    const bool isSound = Report(course.num, workshop.Check(course));

    // Builds again from the checked data, so that the saved file includes the new scenery and
    // number.
    TrackConstructor& finished = workshop.Build(course);
    if (!TrackFiles::SaveTrackToJSON(finished)) throw std::runtime_error("cannot save a draft called " + options.name);
    // Lists the parts in the order by which --remove and --put count them.
    for (TrackPartBase* part : finished.parts) fmt::print("{}\n", part->gameObject().name);
    if (options.shipAs > 0 && isSound) Shipped::Write(course);
    // Without --ship, faults are printed but the command still succeeds, since a draft may be
    // unfinished. With it, a faulty course is saved as a draft only.
    return options.shipAs == 0 || isSound;
}

bool Draft(const DraftOptions& options) {
    // Stands outside the try block, so that the handler can still take its errors.
    Workshop workshop({.dataFolder = options.folder, .seed = options.seed, .isSimulated = true});
    try {
        return Draft(workshop, options);
    } catch (const std::exception& refusal) {
        // The course library's log says which template or file it could not have.
        std::vector<std::string> lines = workshop.TakeErrors();
        lines.insert(lines.begin(), refusal.what());
        throw std::runtime_error(fmt::to_string(fmt::join(lines, "\n")));
    }
}

}  // namespace

Action DraftCommand(CLI::App& line) {
    const auto options = std::make_shared<DraftOptions>();
    line.add_option("name", options->name, "Kept as NAME.json, and made when there is none")->required();
    line.add_option("--data-dir", options->folder, "Where drafts are kept")->check(CLI::ExistingDirectory);
    line.add_option("--copy", options->copyOf, "Begin again from a shipped course")->type_name("NUMBER");
    line.add_option("--generate", options->bundles, "Begin again from that many random bundles")->type_name("COUNT");
    line.add_option("--seed", options->seed, "For --generate");
    line.add_option("--skin", options->skin, "1 grass, 2 sand, 3 canyon, 4 snow")->check(CLI::Range(1, 4));
    line.add_option("--remove", options->removals, "Take out a part")->type_name("PART");
    line.add_option("--add", options->parts, "Append parts: Line, TurnLeftRounded, Finish...")->type_name("ID");
    line.add_option("--put", options->items, "Put an item on a part, from its centre")->type_name("ID PART X Z");
    line.add_option("--ship", options->shipAs, "Also write it as that course, if it is sound")->type_name("NUMBER");
    return [options] { return Draft(*options); };
}

}  // namespace Courses
