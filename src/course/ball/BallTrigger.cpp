/*
 * Applies the course's surfaces and hazards to a ball, the player's as well as an opponent's.
 * Contacts are told apart by layer and tag: entering or leaving a volume switches effects, while
 * the stay handler repeats the physical part, such as braking in sand or the push of a pad. Water
 * and crystals start routines that run on over several frames and finish by changing the level's
 * state or putting the ball back. Handlers that serve both kinds of ball branch on `ball`, which
 * is null for an opponent, or on the object's tag.
 */
#include "course/ball/BallTrigger.h"

#include "course/ball/Ball.h"
#include "course/data/GameLayer.h"
#include "course/data/TagsConstantList.h"
#include "course/items/obstacles/DoorObstacle.h"
#include "course/items/obstacles/Teleport.h"
#include "course/items/obstacles/WaterSurface.h"
#include "course/level/LevelController.h"
#include "course/props/DirectionalPlatformColor.h"
#include "course/versus/IBattle.h"
#include "course/versus/IOpponentBall.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/events/EventsController.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {

namespace Tags = TagsConstantList;

namespace {

// Shares of the speed kept in each physics step. Sand bites hard into a fast ball and lets a slow one creep out.
constexpr float SAND_SLOW_SPEED_SQR = 2;
constexpr float SAND_SLOW_KEEP = 0.98f;
constexpr float SAND_FAST_KEEP = 0.92f;

constexpr float SKIM_SPEED = 1.5f;  // along x or z; any slower and the ball sinks
constexpr float SLIDE_SOUND_PERIOD = 0.5f;
constexpr int DROWN_STEPS = 5;
constexpr float DROWN_STEP_TIME = 0.1f;
// Long enough to fall clear of the water's collider, which would otherwise lift the ball out again.
constexpr float OPPONENT_SINK_TIME = 0.3f;

constexpr std::array PAD_PUSH{5.f, 11.f, 18.f};  // white, green, red
constexpr int PAD_YAW_TOLERANCE = 5;
constexpr std::array PAD_DIRECTION{Axis::BACK, Axis::LEFT, Axis::FORWARD, Axis::RIGHT};  // by quarter turn

constexpr float DEATH_TIME = 0.5f;
constexpr float MESH_OFF_DELAY = 0.2f;

}  // namespace

bool BallTrigger::IsMultiplayer() const {
    return gameObject().tag == Tags::ballMultiPlayer;
}

void BallTrigger::Awake() {
    // An object needs one of these two: where `ball` is null, the code goes straight to
    // `ballMultiplayer`. The tag must agree, since StayInWater uses `ball` unchecked once
    // IsMultiplayer is false.
    ball = GetComponent<Ball>();
    ballMultiplayer = GetComponent<IOpponentBall>();
    rigidbody = GetComponent<Rigidbody>();
    collider = GetComponent<Collider>();
}

void BallTrigger::OnEnable() {
    EventsController::AddListener(EventsType::ActivateShield, this, &BallTrigger::ShieldOn);
    EventsController::AddListener(EventsType::DeactivateShield, this, &BallTrigger::ShieldOff);
    EventsController::AddListener(EventsType::GiftClaim, this, &BallTrigger::OnGiftClaim);
    // Stepping back moves the ball elsewhere, so its water and sand effects are ended here without
    // waiting for a trigger exit.
    EventsController::AddListener(EventsType::ActivateStepBack, this, &BallTrigger::EffectsOff);
}

void BallTrigger::OnDisable() {
    EventsController::RemoveListener(EventsType::ActivateShield, this, &BallTrigger::ShieldOn);
    EventsController::RemoveListener(EventsType::DeactivateShield, this, &BallTrigger::ShieldOff);
    EventsController::RemoveListener(EventsType::GiftClaim, this, &BallTrigger::OnGiftClaim);
    EventsController::RemoveListener(EventsType::ActivateStepBack, this, &BallTrigger::EffectsOff);
}

void BallTrigger::OnGiftClaim() {
    if (ball) ball->FreezePosition(false);
}

void BallTrigger::OnCollisionEnter(const Collision& collision) {
    GameObject& other = collision.collider->gameObject();
    if (other.layer == GameLayer::BORDER_ID) {
        SoundsAndMusicHolder::instance().PlaySound(SoundIds::boundsHit);
        EventsController::Broadcast(EventsType::OnBorderCollide, 1);
    } else if (other.tag == Tags::door) {
        if (auto* door = other.GetComponentInParent<DoorObstacle>()) door->OnTouch(collision.point);
    }
}

void BallTrigger::OnTriggerEnter(Collider& other) {
    GameObject& volume = other.gameObject();
    if (volume.tag == Tags::water) {
        SetWaterEffect(true);
    } else if (volume.tag == Tags::sand) {
        SetSandEffects(true);
    } else if (volume.tag == Tags::teleport) {
        // A ball that is put back where it lay has not rolled in.
        if (rigidbody->velocity().x == 0 && rigidbody->velocity().z == 0) return;
        if (auto* teleport = volume.GetComponentInParent<Teleport>()) teleport->MakeTeleportation(gameObject());
    }
}

void BallTrigger::OnTriggerStay(Collider& other) {
    GameObject& volume = other.gameObject();
    if (volume.tag == Tags::sand) {
        StayInSand();
    } else if (volume.tag == Tags::water) {
        StayInWater(volume);
    } else if (volume.tag == Tags::changeForce) {
        StayOnPad(volume);
    } else if (volume.tag == Tags::spike) {
        TouchCrystal(volume);
    }
}

void BallTrigger::OnTriggerExit(Collider& other) {
    if (other.gameObject().tag == Tags::water) {
        SetWaterEffect(false);
        // This is the trigger's own flag, which lets an opponent's ball sink again on its next
        // visit. The player's flag is in Ball and is cleared by ToPosition.
        IsDrown = false;
    } else if (other.gameObject().tag == Tags::sand) {
        SetSandEffects(false);
    }
}

void BallTrigger::StayInSand() {
    const LevelState state = LevelController::instance().state();
    // The player's ball is braked only during a shot, an opponent's in any state of the level.
    if (state == LevelState::Shooting || IsMultiplayer()) {
        const Vec3 velocity = rigidbody->velocity();
        // The limit is squared, so it lies at a speed of about 1.41: a speed of 2 drops to 1.84 in
        // one step, a speed of 1 only to 0.98.
        rigidbody->SetVelocity(velocity *
                               (SqrLength(velocity) <= SAND_SLOW_SPEED_SQR ? SAND_SLOW_KEEP : SAND_FAST_KEEP));
        SetSandEffects(true);
        // The flag is set while the player aims from sand, and the exchange clears it, so the
        // sound marks the first step of a shot and not each one.
        if (std::exchange(isShootOnSand, false)) SoundsAndMusicHolder::instance().PlaySound(SoundIds::SandSlide);
    } else if (state == LevelState::Aiming) {
        isShootOnSand = true;
    }
}

void BallTrigger::StayInWater(GameObject& water) {
    const Vec3 speed = glm::abs(rigidbody->velocity());
    // The axes are tested apart and height is ignored: 1.4 along both x and z sinks, though the
    // ball moves at almost 2.
    if (speed.x > SKIM_SPEED || speed.z > SKIM_SPEED) {
        if (ball && !ball->IsDrown && !waterSlide) waterSlide = StartCoroutine(PlayWaterSlide());
    } else if (IsMultiplayer()) {
        SinkOpponent();
    } else if (auto* surface = water.GetComponentInParent<WaterSurface>(); surface && surface->CanDrown()) {
        // Set before the routine starts, so that no slide sound begins for a sinking ball. Drown
        // then brakes it and reports it out of bounds.
        ball->IsDrown = true;
        surface->StartDrown();
        StartCoroutine(Drown());
        LevelController::instance().OnDrown();
    }
}

// The water stays solid for the player, so the opponent's ball slips through it instead.
void BallTrigger::SinkOpponent() {
    // This is called again in each slow step. The flag outlasts the timer below and falls only
    // when the ball leaves the water, so one visit sinks it once.
    if (IsDrown || collider->isTrigger()) return;
    IsDrown = true;
    collider->SetIsTrigger(true);
    Invoke("ResetTriger", OPPONENT_SINK_TIME, [this] { collider->SetIsTrigger(false); });
}

Routine BallTrigger::Drown() {
    if (splashParticle) splashParticle->Play();
    // The first halving comes at once and the other four 0.1 seconds apart, so after 0.4 seconds a
    // speed of 1.6 is down to 0.05, unless other forces act.
    for (int step = 0; step < DROWN_STEPS; ++step) {
        if (step > 0) co_await Seconds(DROWN_STEP_TIME);
        rigidbody->SetVelocity(rigidbody->velocity() / 2.f);
    }
    LevelController::instance().SetState(LevelState::OutOfBounds);
}

Routine BallTrigger::PlayWaterSlide() {
    co_await NextFrame();
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::WaterSlide);
    // The wait keeps the routine alive after the sound has started, which spaces out the slides of
    // a ball that skims on.
    co_await Seconds(SLIDE_SOUND_PERIOD);
}

void BallTrigger::StayOnPad(GameObject& pad) {
    const auto* look = pad.GetComponentInParent<DirectionalPlatformColor>();
    if (!look || !pad.parent()) return;
    // A colour outside the table leaves `moveForce` as it was.
    if (look->colorType >= 0 && look->colorType < std::ssize(PAD_PUSH)) moveForce = PAD_PUSH[look->colorType];

    // A pad pushes backwards, and only when it lies square to the world.
    if (const auto yaw = Angle(static_cast<int>(pad.parent()->transform().eulerAngles().y))) {
        // A yaw near a full turn comes back as 360, which the remainder folds onto the first
        // direction.
        rigidbody->AddForce(PAD_DIRECTION[*yaw % 360 / 90] * moveForce, ForceMode::Acceleration);
    }
}

std::optional<int> BallTrigger::Angle(int value) {
    // Adding the tolerance before the whole division lets a yaw just short of a quarter reach it:
    // 86 gives 91 / 90 * 90 = 90, and 93 gives 90 too. A yaw of 45 gives 0, which is 45 away, so
    // there is no result.
    const int quarter = (value + PAD_YAW_TOLERANCE) / 90 * 90;
    return std::abs(value - quarter) <= PAD_YAW_TOLERANCE ? std::optional(quarter) : std::nullopt;
}

void BallTrigger::TouchCrystal(GameObject& crystal) {
    LevelController& level = LevelController::instance();
    level.CollisionWithCristals();
    // The level hears of the touch even when the shield holds. The shield costs only the crystal,
    // which is switched off instead of destroyed.
    if (IsShieldOn) {
        crystal.SetActive(false);
        EventsController::Broadcast(EventsType::ActivateShieldEffect);
        return;
    }
    // The effects end before Die hides the ball.
    EffectsOff();
    level.StartCoroutine(Die());  // Hiding the ball would end a routine of its own.
    if (auto* obstacle = crystal.GetComponentInParent<ObstacleBase>()) Destroy(obstacle->gameObject());
}

Routine BallTrigger::Die() {
    // The routine runs on the level, so it can outlive this component. The handle is tested after
    // the wait, before any member is touched.
    const Handle<BallTrigger> self = this;
    SetDestroyed(true);
    if (deadParticle) {
        deadParticle->transform().SetPosition(transform().position());
        deadParticle->Play();
    }
    co_await Seconds(DEATH_TIME);
    if (!self) co_return;

    // The ball is shown and unfrozen before it is moved, and the level returns to Aiming only when
    // it lies in place.
    SetDestroyed(false);
    LevelController& level = LevelController::instance();
    if (ball) {
        ball->ToPreviousPosition();
        level.SetState(LevelState::Aiming);
        co_return;
    }
    ballMultiplayer->CheckIsStop();
    IBattlePlayer* opponent = level.battle() ? level.battle()->opponentPlayer() : nullptr;
    // Only a bot's ball is sent back from here; for other opponents the stop check above is all
    // that happens.
    if (opponent && ballMultiplayer->IsBot()) opponent->BallToLastPosition(0);
}

void BallTrigger::SetDestroyed(bool isDestroyed) {
    if (ball) {
        // While this flag is up, Ball::CheckToStop does nothing.
        ball->IsDestroyed = isDestroyed;
        ball->FreezePosition(isDestroyed);
        ball->SetVisible(!isDestroyed);
    } else {
        ballMultiplayer->SetIsDestroyed(isDestroyed);
        ballMultiplayer->FreezePosition(isDestroyed);
        ballMultiplayer->SetVisible(!isDestroyed);
    }
}

Routine BallTrigger::OffMesh() {
    co_await Seconds(MESH_OFF_DELAY);
    if (ball) GetComponent<MeshRenderer>()->SetEnabled(false);
}

void BallTrigger::SetWaterEffect(bool isOn) {
    if (!waterTrailParticle) return;
    isOn ? waterTrailParticle->Play() : waterTrailParticle->Stop();
}

void BallTrigger::SetSandEffects(bool isOn) {
    // Trail and dust work as a pair: if either is missing, neither plays and the sliding sound is
    // left alone.
    if (!sandTrailParticle || !sandDustParticle) return;
    if (!isOn) {
        sandTrailParticle->Pause();
        sandDustParticle->Stop();
        SoundsAndMusicHolder::instance().StopSound(SoundIds::SandSlide);
        return;
    }
    // StayInSand calls this in step after step, so each part starts only if it is not running. The
    // sound is tied to the dust, which keeps it from restarting every time.
    if (!sandTrailParticle->isPlaying()) sandTrailParticle->Play();
    if (sandDustParticle->isStopped()) {
        sandDustParticle->Play();
        SoundsAndMusicHolder::instance().PlaySound(SoundIds::SandSlide);
    }
}

void BallTrigger::EffectsOff() {
    SetWaterEffect(false);
    SetSandEffects(false);
}

}  // namespace Golf::World
