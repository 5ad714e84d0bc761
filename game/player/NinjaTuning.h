#pragma once
// The ninja's own tuning, in one place: the numbers its movement, contacts,
// abilities and deaths are built on, with what each is for. The values that
// differ per ninja (speeds, the jump force, cooldowns) are designer data in its
// template; these hold for every ninja.

namespace game::tuning {

// Jumps. A jump's height is fixed: the hold keeps the rise at the jump force
// until its budget is spent, 0.02 / 0.1 = 0.2 s (ten physics steps), or until
// a ceiling zeroes it; letting go of the button does not shorten it.
constexpr float kJumpHoldBudget = 0.02f;  // given by every jump
constexpr float kJumpHoldDrain = 0.1f;    // spent per second of the hold
constexpr float kWallJumpPush = 32.0f;    // times the jump force, sideways off the wall; the rise comes from the hold
constexpr int kJumpBurst = 20;            // dust particles of a ground or wall jump, and of a dash start
constexpr int kDoubleJumpBurst = 10;
constexpr int kJumpPressQuietSteps = 2;   // steps the run animation holds still after a jump press
constexpr float kWallJumpGrace = 0.16f;   // seconds after sliding off a wall's end in which a jump is still a wall jump

// Walls and the air.
constexpr float kWallSlide = 0.01f;       // of the world gravity: the slow slide down a gripped wall
constexpr int kWallGripEmissionRate = 10; // dust per second while gripping
constexpr int kAirRightingDelay = 5;      // steps without any contact before the ninja rights itself in the air
constexpr float kAirRightingTorque = 400.0f;
// The righting torques straighten a small lean within a step or two. A larger
// turn (a ninja knocked over, or spun round a corner) is made at a steady rate
// instead: swung round its middle in one step, the body would drive its end
// through the floor or the wall and be thrown back out.
constexpr float kSnapTurnDegrees = 15.0f;
constexpr float kSteadyTurnRate = 360.0f;  // degrees per second

// Which way a contact faces, by its normal. Ground: x within ±0.75 and y
// within 0.5-1 (the ground window is reset to this at start). Ceiling: y below
// 0.1 and |x| below 0.85 (0.7225 is 0.85 squared).
constexpr float kGroundNormalMinX = -0.75f, kGroundNormalMaxX = 0.75f;
constexpr float kGroundNormalMinY = 0.5f, kGroundNormalMaxY = 1.0f;
constexpr float kCeilingNormalMaxY = 0.1f;
constexpr float kCeilingNormalMaxXSquared = 0.7225f;

// Contacts. A landing in the air keeps a quarter of the horizontal speed unless
// the player steers, and falls at a crawl so that a wall can take it.
constexpr float kLandingSpeedKept = 0.25f;
constexpr float kLandingFall = -0.01f;
constexpr float kGroundPress = 300.0f;     // onto the ground, at the landing and every contact step
constexpr float kGroundUpright = 1000.0f;  // torque standing the ninja perpendicular to the ground
constexpr float kSteepPushOff = 100.0f;    // off ground too steep to stand on, and off a wall it is leaving
constexpr float kWallPress = 100.0f;       // onto a gripped wall, unless the player pushes away
constexpr float kWallTilt = 1.35f;         // radians the body leans from its up toward the wall's normal
constexpr float kWallTorque = 450.0f;
// Repairs for lost contact reports: steps without a report before a grounded
// or walled ninja lets go, and steps of unclaimed contact before it is taken again.
constexpr int kContactWatchdogSteps = 4;
constexpr int kReclassifyAfterSteps = 4;

// The animator's "HorizontalSpeed": the squared speed, scaled.
constexpr float kAnimatorSpeedScale = 4.0f;

// Abilities.
constexpr float kThrowPose = 0.3f;          // seconds of the throwing pose
constexpr float kDashTime = 0.4f;
constexpr float kDashLookAhead = 1.0f;      // a wall this close ahead stops the dash
constexpr float kDashReach = 1.1f;          // everything this close hears "DashOver"
constexpr float kDisguiseWallPush = 1000.0f; // off a wall, when the disguise starts there

// Deaths and the way back.
constexpr float kAlreadyPast = 1.0f;        // seconds before now: no shield at the start
constexpr float kDeathLift = 70.0f;         // units up: out of view, since the camera never follows vertically
constexpr float kShieldAfterDeath = 5.0f;   // seconds of shield after a death, so the return is safe
constexpr float kRagdollLife = 3.0f;
constexpr float kOutOfLivesDelay = 1.0f;    // from the last death to the revival offer's turn
constexpr float kBackToCheckpointDelay = 2.0f;
constexpr float kRebornDelay = 3.0f;
constexpr float kControlsBackDelay = 1.5f;  // after the rebirth
constexpr float kCameraCatchUp = 3.0f;      // the camera's follow speed, raised while the ninja is away

// Checkpoints, traps and kills.
constexpr int kCheckEffectMaxRoll = 34;     // a roll of 0-99 up to this shows a reached checkpoint's effect
constexpr float kCheckChargeTime = 3.0f;    // seconds for a full paid-checkpoint bar
constexpr float kBearTrapHoldMax = 3.0f;    // holds up to this are a bear trap's (its voice); longer, a cage's
constexpr int kDiamondRollBelow = 34;       // a roll of 1-99 below this drops a diamond: 33 in 99
constexpr float kDiamondPopUp = 1250.0f;    // upward push of the dropped diamond

}  // namespace game::tuning
