/*
 * Runs one level as a set of states and ties the ball, the camera, the hud and the counters to it.
 * Start places the course and hands over to the battle or the quest flow; from then on frames and
 * touches go to the current state. Requests for another state pass through UpdateState, which acts
 * at the end of the frame. The counters live in one LevelData sheet, made when first needed and
 * mirrored on the quest hud outside battles.
 */
#include "course/level/LevelController.h"

#include "course/ball/Ball.h"
#include "course/camera/CameraController.h"
#include "course/data/TracksContainer.h"
#include "course/hud/IBattleHud.h"
#include "course/hud/IQuestHud.h"
#include "course/items/pickups/PickUpBase.h"
#include "course/level/BattleFlow.h"
#include "course/level/QuestFlow.h"
#include "course/level/states/LevelStateAiming.h"
#include "course/level/states/LevelStateInHole.h"
#include "course/level/states/LevelStateLose.h"
#include "course/level/states/LevelStateNone.h"
#include "course/level/states/LevelStateOutOfBounds.h"
#include "course/level/states/LevelStateOverview.h"
#include "course/level/states/LevelStateShooting.h"
#include "course/quests/QuestManager.h"
#include "course/track/TrackConstructor.h"
#include "course/track/TrackPartStart.h"
#include "course/versus/IBattle.h"
#include "course/versus/IBattleRound.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/storage/Localization.h"
#include "foundation/events/EventsController.h"
#include "foundation/flow/GameFlow.h"
#include "foundation/input/TouchListener.h"
#include "foundation/progress/ProgressManager.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {

namespace {

constexpr const char* WORLD_NAME = "[World]";
constexpr float START_HEIGHT = 0.1f;
constexpr float BATTLE_START_OFFSET = 0.15f;

// Searches on the first call and again only if the handle has become empty. The scene must hold
// such an object, since the result is dereferenced untested.
template <class T>
T& InScene(Handle<T>& cache) {
    if (!cache) cache = FindComponent<T>(true);
    return *cache;
}

// Builds one object for each state and files it under the value that it reports itself. Two states
// with the same value would not both fit, as emplace keeps the first.
template <class... States>
auto MakeStates(LevelController& level) {
    std::map<LevelState, std::unique_ptr<LevelStateBase>> table;
    // std::move is only a cast here, so State() can still be read in the same call, whichever
    // argument is evaluated first.
    const auto add = [&](std::unique_ptr<LevelStateBase> state) { table.emplace(state->State(), std::move(state)); };
    (add(std::make_unique<States>(level)), ...);
    return table;
}

}  // namespace

LevelController::LevelController()
    : states(MakeStates<LevelStateNone, LevelStateOverview, LevelStateAiming, LevelStateShooting, LevelStateOutOfBounds,
                        LevelStateInHole, LevelStateLose>(*this)),
      questFlow(std::make_unique<QuestFlow>(*this)),
      battleFlow(std::make_unique<BattleFlow>(*this)) {}

// Defined here because destroying a unique_ptr needs the complete type, and this file includes
// both flows.
LevelController::~LevelController() = default;

void LevelController::OnEnable() {
    Utilites::TouchListener::Add(this);
    if (battle()) battle()->OnAllPlayersFinished().Add(this, &LevelController::OnAllPlayersFinished);
}

void LevelController::OnDisable() {
    Utilites::TouchListener::Remove(this);
    if (battle()) battle()->OnAllPlayersFinished().Remove(this, &LevelController::OnAllPlayersFinished);
}

void LevelController::Start() {
    // This is only a request: the state is entered at the end of the frame, after the rest of
    // Start.
    SetState(LevelState::None);
    // A course that already stands in the scene is played as it is.
    if (!FindComponent<TrackConstructor>(true)) PlaceTrack();
    // Read before the flow starts, because StartBattleMode asks for StartBallPosition, which
    // builds on this point, and then scales the course to zero.
    startPadPosition = track().partStart->StartPad()->transform().position();
    StartCoroutine(battle() ? battleFlow->StartBattleMode() : questFlow->StartQuestMode());

    QuestManager::instance();  // It must exist to hear the level start.
    EventsController::Broadcast(EventsType::OnLevelStart, *this);
}

void LevelController::PlaceTrack() {
    const int number = Core::GameFlow::CurrentLevel();
    Engine::Log::Info("[Level] Instantiate Track Num = {}", number);
    if (!WorldObject) WorldObject = FindObject(WORLD_NAME);
    if (!WorldObject) WorldObject = GameObject::Create(WORLD_NAME);
    // The course is looked up by the name of the mode together with the number, so the same number
    // can mean another course in another mode.
    const auto source = TracksContainer::instance().GetTrackByID(EnumName(Core::GameFlow::CurrentMode()), number);
    if (!source) throw std::runtime_error(fmt::format("There is no course {} to play", number));
    course = source->Instantiate(WorldObject);
    course->SetSkin(course->data.skin, false);
}

void LevelController::Update() {
    if (current) current->OnUpdate();
    if (battle()) battleFlow->CheckTimeLimit();
}

TrackConstructor& LevelController::track() {
    return InScene(course);
}

Ball& LevelController::ball() {
    return InScene(playerBall);
}

CameraController& LevelController::cameraController() {
    return InScene(cameraRig);
}

IQuestHud& LevelController::ui() {
    return InScene(questHud);
}

IBattleHud& LevelController::uiMultiplayer() {
    return InScene(battleHud);
}

ILevelHud& LevelController::hud() {
    if (isMultiPlayer) return uiMultiplayer();
    return ui();
}

IBattle* LevelController::battle() const {
    // Null outside multiplayer, and also in it when no battle is found, so callers have to test
    // it.
    return isMultiPlayer ? IBattle::Find() : nullptr;
}

LevelData& LevelController::data() {
    // Made on the first request, from the course's data and the player's save. After that the same
    // sheet is returned until SetData replaces it.
    if (!sheet) SetData(LevelData(track().data, save()));
    return *sheet;
}

void LevelController::SetData(LevelData newSheet) {
    sheet = std::move(newSheet);
    if (!isMultiPlayer) ui().SetLevelData(*sheet);
}

LevelSave LevelController::save() {
    return ProgressManager::playerData().GetLevelSave(track().data.num);
}

void LevelController::SetState(LevelState nextState) {
    const auto entry = states.find(nextState);
    // Compares with the state at the time of the request. UpdateState has to compare again, as
    // another request may come first.
    if (entry != states.end() && entry->second.get() != current)
        StartCoroutine(UpdateState(entry->second.get(), false));
}

void LevelController::SetPreviousState() {
    // Passes true, so that this way back is open even from InHole.
    if (previous) StartCoroutine(UpdateState(previous, true));
}

Routine LevelController::UpdateState(LevelStateBase* next, bool mayLeaveHole) {
    // Waiting lets the caller, often a state itself, finish its work before that state is left.
    co_await EndOfFrame();
    // Two requests in one frame must not enter a phase twice, nor a late revival reopen a finished level.
    if (next == current || (state() == LevelState::InHole && !mayLeaveHole)) co_return;

    if (current) {
        current->isReady = false;
        current->OnExit(*next);
    }
    // OnExit has run with the old state still current, and OnStateChange goes out after OnEnter,
    // so its listeners find the new one in place. After going from Aiming to Shooting, previous is
    // Aiming; SetPreviousState then swaps the two.
    previous = std::exchange(current, next);
    current->OnEnter(previous);
    Engine::Log::Info("[Level] state = {}", EnumName(current->State()));
    OnStateChange(*current);
}

void LevelController::Restart() {
    // A fresh sheet drops the counts of the last try and puts the starting values on the quest
    // hud.
    SetData(LevelData(track().data, save()));
    // The argument includes objects that are switched off, as collected items are by OnPickUp.
    for (PickUpBase* pickUp : track().gameObject().GetComponentsInChildren<PickUpBase>(true)) pickUp->Reset();
    cameraController().Reset();
    ball().ToStartPosition();
    // Goes round SetState, because that would refuse to leave InHole, and a finished level must be
    // playable again.
    StartCoroutine(UpdateState(states.at(LevelState::Aiming).get(), true));
}

void LevelController::StartPlayShow() {
    ui().OpenPlayWindow(data());
}

void LevelController::StartPlayHide() {
    questFlow->StartPlay();
}

void LevelController::WinGame() {
    StartCoroutine(questFlow->WinHitsBonus());
}

void LevelController::BeforeLose() {
    StartCoroutine(questFlow->BeforeLoseDelay());
}

void LevelController::PlayOn(int hits) {
    StartCoroutine(questFlow->PlayOnDelay(hits));
}

void LevelController::LoseGame() {
    StartCoroutine(questFlow->LoseGameDelay());
}

void LevelController::OnLocalPlayerFinished() {
    if (battle()) battleFlow->OnLocalPlayerFinished();
}

void LevelController::OnAllPlayersFinished(std::int64_t /*time*/) {
    const IBattleRound* round = battle()->round();
    // Without a round the match is taken to go on, and only the last level takes the longer way
    // through BattleEndGame.
    StartCoroutine(round && round->IsLastLevel() ? battleFlow->BattleEndGame() : battleFlow->BattleNextLevel());
}

bool LevelController::isGiftTaken(int levelNum) {
    return ProgressManager::playerData().Gifts.IsTakenOn(levelNum);
}

void LevelController::GiftTaken() {
    // The sheet tells the running level and the player's data tells later visits; SaveGifts comes
    // last, so that it stores the new mark.
    data().isGiftTaken = true;
    ProgressManager::playerData().Gifts.MarkTakenOn(data().levelNum);
    ProgressManager::SaveGifts();
}

bool LevelController::CheckForHit() {
    return data().hits > 0;
}

void LevelController::AddPoints(int points) {
    // In a battle the points are not even counted, since the call that adds them stands inside the
    // condition.
    if (!isMultiPlayer) ui().SetScore(data().AddPoints(points));
}

void LevelController::AddPointsWithMessage(int points) {
    AddPoints(points);
    if (!isMultiPlayer) ui().messageLine().ShowAddPointsAnimated(points);
}

void LevelController::UseOneHit() {
    // A battle uses up no hits. The event goes out in both modes, in a battle with the count
    // unchanged.
    if (!isMultiPlayer) {
        ui().SetHits(data().UseHit());
        // Shown for the shot that takes the count from 2 to 1, and not for the one that takes it
        // to 0.
        if (data().hits == 1) ui().messageLine().ShowAnimated(Localization::Text("game_label_last_hit"), MESSAGE_TIME);
    }
    EventsController::Broadcast(EventsType::OnHitUsed, data().hits);
}

void LevelController::AddHits(int amount) {
    // Unlike UseOneHit, this changes the sheet in a battle too; only the hud is left out.
    data().AddHits(amount);
    if (!isMultiPlayer) ui().SetHits(data().hits);
}

void LevelController::AddOneCoin() {
    // The sheet does not count a battle's coins: PickUpCoin reports those to the battle itself.
    if (!isMultiPlayer) data().AddCoins(1);
    EventsController::Broadcast(EventsType::OnCoinCollected, data().coinsCollected);
}

void LevelController::CollisionWithCristals() {
    if (!isMultiPlayer) ++data().collisionWithCristalsCount;
    EventsController::Broadcast(EventsType::OnCrystalHited, data().collisionWithCristalsCount);
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::crystalColide);
}

void LevelController::OutOfBounds() {
    // Counted in both modes, unlike drownings and crystal hits.
    ++data().outOfBoundsCount;
    hud().messageLine().ShowAnimated(Localization::Text("game_label_out_of_bounds"), MESSAGE_TIME);
    EventsController::Broadcast(EventsType::OnOutOfBounds, data().outOfBoundsCount);
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::outOfBounds);
}

void LevelController::OnDrown() {
    // The count is raised within the call, so the event already includes this drowning.
    if (!isMultiPlayer) EventsController::Broadcast(EventsType::OnDrown, ++data().drownsCount);
}

Vec3 LevelController::StartBallPosition(bool isLocal) const {
    Vec3 point = startPadPosition + Axis::UP * START_HEIGHT;
    if (battle()) {
        const IBattlePlayer* local = battle()->localPlayer();
        const IBattlePlayer* opponent = battle()->opponentPlayer();
        // The player with the lower id stands ahead. With 3 for the local player and 8 for the
        // opponent, the local ball gets +0.15 and the other -0.15; while either of them is
        // unknown, the local ball takes the place ahead.
        const bool isLocalAhead = !local || !opponent || local->ProposalRandomId() < opponent->ProposalRandomId();
        point.z += isLocal == isLocalAhead ? BATTLE_START_OFFSET : -BATTLE_START_OFFSET;
    }
    Log(fmt::format("Start Ball Position = {}", point));
    return point;
}

SoundIds LevelController::GetLevelMusicID() {
    // Worlds other than 2 and 3 share the general quest music.
    switch (Core::GameFlow::CurrentWorld()) {
        case 2: return SoundIds::QuestModeWorld2;
        case 3: return SoundIds::QuestModeWorld3;
        default: return SoundIds::QuestMode;
    }
}

void LevelController::StopAllMusic() {
    using enum SoundIds;
    // Stops each listed music without asking which one plays, so a new one has to be added here to
    // be silenced.
    for (const SoundIds music : {MainMenu, QuestMode, QuestModeWorld2, QuestModeWorld3, BattleMode}) {
        SoundsAndMusicHolder::instance().StopMusic(music);
    }
}

// Until the first state is entered there is no current one, and touches are dropped; the same
// holds for the handlers below.
void LevelController::OnBeginDrag(const PointerEvent& event) {
    if (current) current->OnBeginDrag(event);
}

void LevelController::OnDrag(const PointerEvent& event) {
    if (current) current->OnDrag(event);
}

void LevelController::OnEndDrag(const PointerEvent& event) {
    if (current) current->OnEndDrag(event);
}

void LevelController::OnPointerClick(const PointerEvent& event) {
    if (current) current->OnPointerClick(event);
}

void LevelController::OnPointerDown(const PointerEvent& event) {
    if (current) current->OnPointerDown(event);
}

void LevelController::OnPointerUp(const PointerEvent& event) {
    if (current) current->OnPointerUp(event);
}

}  // namespace Golf::World
