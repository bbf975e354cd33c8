/*
 * Builds a ragdoll figure from a table of limbs, one row per part. Build walks the table once,
 * works out where each part's joint lies from its parent's place and turn, then gives the part a
 * body, a collider, a picture and a hinge to the parent's body. AddShape and the picture helpers
 * read the same row, so what is drawn and what collides share one pivot and one length. Later rows
 * look up results of earlier ones, so row order matters. The finished objects come back indexed by
 * Part, together with an extra hand object.
 */
#include "games/ragdollcore/StickFigure.h"

#include <optional>

#include "games/common/SeatArt.h"
#include "platform/core/Object.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/base/SeatStyle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/HingeJoint.h"

namespace cp {

namespace {

using P = StickFigure::Part;

constexpr int kFigureLayer = 2;
constexpr float kLimb = 0.13f;  // thickness of arms and legs
constexpr float kHeadRadius = 0.24f;
constexpr PhysicsMaterial kSkin{0.5f, 0.05f};

// One part: where its pivot sits on its parent, how it runs from there, how far it may turn.
struct Limb {
    P part;
    std::optional<P> parent;
    Vec2 pivot;
    float length;  // along +y from the pivot when `up`, else along -y
    bool up;
    float angle;  // its rest turn against the parent
    float lower, upper;
    float mass;
    bool behind;  // the far arm and leg, drawn darker behind the body
};

// A parent's row must come before its children's: Build reads the parent's position, turn and
// object from the arrays it is still filling. A row moved above its parent would find a zero
// position and a null object.
const Limb kLimbs[] = {
    {P::LOWER_BODY, std::nullopt, {0, 0}, 0.32f, true, 0, 0, 0, 0.9f, false},
    {P::UPPER_BODY, P::LOWER_BODY, {0, 0.32f}, 0.5f, true, 0, -25, 25, 1.2f, false},
    {P::HEAD, P::UPPER_BODY, {0, 0.5f}, 2 * kHeadRadius, true, 0, -45, 45, 0.6f, false},
    {P::UPPER_LEFT_ARM, P::UPPER_BODY, {0, 0.44f}, 0.4f, false, -25, -150, 150, 0.35f, true},
    {P::LOWER_LEFT_ARM, P::UPPER_LEFT_ARM, {0, -0.4f}, 0.38f, false, -20, -110, 110, 0.3f, true},
    {P::UPPER_RIGHT_ARM, P::UPPER_BODY, {0, 0.44f}, 0.4f, false, 25, -150, 150, 0.35f, false},
    {P::LOWER_RIGHT_ARM, P::UPPER_RIGHT_ARM, {0, -0.4f}, 0.38f, false, 35, -110, 110, 0.3f, false},
    {P::UPPER_LEFT_LEG, P::LOWER_BODY, {0, 0}, 0.45f, false, -12, -90, 90, 0.35f, true},
    {P::LOWER_LEFT_LEG, P::UPPER_LEFT_LEG, {0, -0.45f}, 0.45f, false, 6, -110, 110, 0.3f, true},
    {P::UPPER_RIGHT_LEG, P::LOWER_BODY, {0, 0}, 0.45f, false, 12, -90, 90, 0.35f, false},
    {P::LOWER_RIGHT_LEG, P::UPPER_RIGHT_LEG, {0, -0.45f}, 0.45f, false, -6, -110, 110, 0.3f, false},
};

// Both shapes are raised by the radius so that the object's origin stays at the neck, where the
// hinge turns.
Picture HeadPicture(int seat) {
    const SeatStyle& s = SeatStyle::Of(seat);
    return Picture{Shape::Circle(kHeadRadius, s.light).Gradient(s.color).Outline(s.dark, 0.05f).At({0, kHeadRadius}),
                   SeatArt::Mark(seat, 0.1f, Color::White(), s.dark).At({0, kHeadRadius})};
}

Picture LimbPicture(int seat, const Limb& limb) {
    const SeatStyle& s = SeatStyle::Of(seat);
    float thick = limb.part == P::UPPER_BODY || limb.part == P::LOWER_BODY ? 1.4f * kLimb : kLimb;
    Color fill = limb.behind ? s.dark : s.color;
    // The origin is the joint at one end of the limb, so the shape's middle lies half a length
    // away: 0.16 for the lower body, -0.19 for a lower arm.
    float centre = limb.up ? limb.length / 2 : -limb.length / 2;
    // The capsule is one thickness longer than the limb, so its round ends reach past both joints
    // and neighbours overlap when bent. A lower arm of 0.38 is drawn 0.51 long, while its collider
    // in AddShape keeps 0.38.
    return Picture{Shape::Capsule({limb.length + thick, thick}, fill).Outline(s.dark.Darker(0.2f), 0.03f).At({0, centre}, 90)};
}

void AddShape(Object& o, const Limb& limb) {
    if (limb.part == P::HEAD) {
        auto* head = o.AddComponent<CircleCollider>(kHeadRadius);
        head->SetOffset({0, kHeadRadius});
        head->SetMaterial(kSkin);
        return;
    }
    bool torso = limb.part == P::UPPER_BODY || limb.part == P::LOWER_BODY;
    // Must match the thickness in LimbPicture, or the torso would collide at another width than it
    // shows: 1.4 * 0.13 = 0.182.
    float thick = torso ? 1.4f * kLimb : kLimb;
    auto* box = o.AddComponent<BoxCollider>(Vec2{thick, limb.length});
    box->SetOffset({0, limb.up ? limb.length / 2 : -limb.length / 2});
    box->SetMaterial(kSkin);
}

}  // namespace

const char* StickFigure::Name(Part p) {
    // Indexed by the value of Part, so the order here has to follow the enum, not kLimbs.
    constexpr const char* names[] = {"Head",          "UpperBody",     "LowerBody",     "UpperLeftArm",
                                     "LowerLeftArm",  "UpperRightArm", "LowerRightArm", "UpperLeftLeg",
                                     "LowerLeftLeg",  "UpperRightLeg", "LowerRightLeg"};
    return names[size_t(p)];
}

const char* StickFigure::Kind(Part p) {
    switch (p) {
        case P::HEAD: return "Head";
        case P::UPPER_BODY:
        case P::LOWER_BODY: return "Body";
        case P::UPPER_LEFT_ARM:
        case P::LOWER_LEFT_ARM:
        case P::UPPER_RIGHT_ARM:
        case P::LOWER_RIGHT_ARM: return "Arm";
        // The four leg parts land here, and so would a part newly added to the enum without a case
        // of its own.
        default: return "Leg";
    }
}

StickFigure::Parts StickFigure::Build(Object& root, const Options& options) {
    Parts out;
    // Where the chain of parents puts each part; a flat tree keeps every pose one step from the root.
    std::array<Vec2, kPartCount> at{};
    std::array<float, kPartCount> turn{};
    // Mirroring negates x offsets and rest turns instead of scaling the object. With the present
    // table all pivots have x = 0, so only the turns change.
    float mirror = options.mirrored ? -1.0f : 1.0f;
    for (const Limb& limb : kLimbs) {
        size_t i = size_t(limb.part);
        Vec2 pivot{limb.pivot.x * mirror, limb.pivot.y};
        float angle = limb.angle * mirror;
        if (limb.parent) {
            size_t up = size_t(*limb.parent);
            // The pivot is given in the parent's frame, so the parent's total turn is applied
            // before adding. The upper right arm lands at y 0.32 + 0.44 = 0.76 with turn 25, and
            // the lower one below it gets 25 + 35 = 60, or -60 when mirrored.
            at[i] = at[up] + pivot.Rotated(turn[up]);
            turn[i] = turn[up] + angle;
        } else {
            at[i] = pivot;
            turn[i] = angle;
        }
        Object* parent = options.nested && limb.parent ? out[*limb.parent] : &root;
        Object* o = parent->CreateChild(Name(limb.part));
        o->tag = options.tag;
        o->layer = options.physicsLayer;
        // Nested parts take the raw pivot and turn because their parent object already carries the
        // rest of the chain. Using the summed values there would count the parents twice.
        o->SetLocalPosition(options.nested ? pivot : at[i]);
        o->SetLocalRotation(options.nested ? angle : turn[i]);
        auto* body = o->AddComponent<Rigidbody>(options.bodyType);
        body->SetMass(limb.mass);
        body->SetLinearDrag(0.5f);
        body->SetAngularDrag(1);
        AddShape(*o, limb);
        auto* art = o->AddComponent<ShapeRenderer>();
        art->sortingLayer = kFigureLayer;
        // The far arm and leg go behind the torso, the head in front of everything, and the near
        // limbs share the torso's order.
        art->order = limb.behind ? -1 : limb.part == P::HEAD ? 2 : 0;
        art->picture = limb.part == P::HEAD ? HeadPicture(options.seat) : LimbPicture(options.seat, limb);
        if (limb.parent) {
            auto* hinge = o->AddComponent<HingeJoint>();
            hinge->SetConnectedBody(out[*limb.parent]->GetComponent<Rigidbody>());
            // The limits are not mirrored with the angles. That works because every hinged row has
            // a range symmetric about zero; a lopsided one would need its ends swapped and
            // negated.
            hinge->SetLimits(limb.lower, limb.upper);
            hinge->SetUseLimits(true);
        }
        // Stored under the Part value, where the rows of its children look it up for their hinge
        // and, when nested, their parent object.
        out.part[size_t(limb.part)] = o;
    }
    out.hand = out[P::LOWER_RIGHT_ARM]->CreateChild("Hand");
    // The length of the lower right arm in kLimbs; change both together or the hand leaves the
    // arm's end.
    out.hand->SetLocalPosition({0, -0.38f});
    return out;
}

}  // namespace cp
