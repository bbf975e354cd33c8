/*
 * Checks the easing curves against a table of values worked out by hand, then against properties
 * that a few sample points cannot show. The table also supplies the list of curves for the test of
 * the exact end points, so a curve left out of it would escape both tests; its size is checked
 * against the enum for that reason. The remaining tests look at shape: how far curves go beyond
 * their range, and where the bounce lands and dips. Evaluate is called without any engine or
 * fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/tween/Easing.h"

using namespace cp;

namespace {

// One curve with its expected values at t = 0.25, 0.5 and 0.75. The name is there for failure
// messages.
struct Known {
    Ease ease;
    const char* name;
    float quarter, half, threeQuarters;
};

// Worked out from the published equations, not from our code.
const Known kKnown[] = {
    {Ease::LINEAR, "LINEAR", 0.25f, 0.5f, 0.75f},
    {Ease::IN_QUAD, "IN_QUAD", 0.0625f, 0.25f, 0.5625f},
    {Ease::OUT_QUAD, "OUT_QUAD", 0.4375f, 0.75f, 0.9375f},
    {Ease::IN_OUT_QUAD, "IN_OUT_QUAD", 0.125f, 0.5f, 0.875f},
    {Ease::IN_CUBIC, "IN_CUBIC", 0.015625f, 0.125f, 0.421875f},
    {Ease::OUT_CUBIC, "OUT_CUBIC", 0.578125f, 0.875f, 0.984375f},
    {Ease::IN_OUT_CUBIC, "IN_OUT_CUBIC", 0.0625f, 0.5f, 0.9375f},
    {Ease::IN_QUART, "IN_QUART", 0.0039063f, 0.0625f, 0.3164063f},
    {Ease::OUT_QUART, "OUT_QUART", 0.6835938f, 0.9375f, 0.9960938f},
    {Ease::IN_OUT_QUART, "IN_OUT_QUART", 0.03125f, 0.5f, 0.96875f},
    {Ease::IN_QUINT, "IN_QUINT", 0.0009766f, 0.03125f, 0.2373047f},
    {Ease::OUT_QUINT, "OUT_QUINT", 0.7626953f, 0.96875f, 0.9990234f},
    {Ease::IN_OUT_QUINT, "IN_OUT_QUINT", 0.015625f, 0.5f, 0.984375f},
    {Ease::IN_SINE, "IN_SINE", 0.0761205f, 0.2928932f, 0.6173166f},
    {Ease::OUT_SINE, "OUT_SINE", 0.3826834f, 0.7071068f, 0.9238795f},
    {Ease::IN_OUT_SINE, "IN_OUT_SINE", 0.1464466f, 0.5f, 0.8535534f},
    {Ease::IN_EXPO, "IN_EXPO", 0.0055243f, 0.03125f, 0.1767767f},
    {Ease::OUT_EXPO, "OUT_EXPO", 0.8232233f, 0.96875f, 0.9944757f},
    {Ease::IN_OUT_EXPO, "IN_OUT_EXPO", 0.015625f, 0.5f, 0.984375f},
    {Ease::IN_CIRC, "IN_CIRC", 0.0317542f, 0.1339746f, 0.3385622f},
    {Ease::OUT_CIRC, "OUT_CIRC", 0.6614378f, 0.8660254f, 0.9682458f},
    {Ease::IN_OUT_CIRC, "IN_OUT_CIRC", 0.0669873f, 0.5f, 0.9330127f},
    {Ease::IN_BACK, "IN_BACK", -0.0641366f, -0.0876975f, 0.1825903f},
    {Ease::OUT_BACK, "OUT_BACK", 0.8174097f, 1.0876975f, 1.0641366f},
    {Ease::IN_OUT_BACK, "IN_OUT_BACK", -0.0996818f, 0.5f, 1.0996818f},
    {Ease::IN_ELASTIC, "IN_ELASTIC", -0.0055243f, -0.015625f, 0.0883883f},
    {Ease::OUT_ELASTIC, "OUT_ELASTIC", 0.9116117f, 1.015625f, 1.0055243f},
    {Ease::IN_OUT_ELASTIC, "IN_OUT_ELASTIC", 0.0119694f, 0.5f, 0.9880306f},
    {Ease::IN_BOUNCE, "IN_BOUNCE", 0.0273438f, 0.234375f, 0.5273438f},
    {Ease::OUT_BOUNCE, "OUT_BOUNCE", 0.4726563f, 0.765625f, 0.9726563f},
    {Ease::IN_OUT_BOUNCE, "IN_OUT_BOUNCE", 0.1171875f, 0.5f, 0.8828125f},
};

// Highest of 101 samples from t = 0 to 1. The search starts at 0, so a dip below zero does not
// show in the result.
float Peak(Ease e) {
    float peak = 0;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, Easing::Evaluate(e, i / 100.0f));
    return peak;
}

}  // namespace

TEST(Easing, EveryCurveMatchesTheStandardEquations) {
    // Relies on IN_OUT_BOUNCE being the last enumerator and on the values counting up from 0. A
    // curve added after it must be named here instead.
    EXPECT_EQ(std::size(kKnown), static_cast<size_t>(Ease::IN_OUT_BOUNCE) + 1) << "a curve is missing from the table";
    for (const Known& k : kKnown) {
        SCOPED_TRACE(k.name);
        // The table is rounded to seven decimals, which costs at most 5e-8; the rest of the
        // tolerance is for float arithmetic.
        EXPECT_NEAR(Easing::Evaluate(k.ease, 0.25f), k.quarter, 2e-6f);
        EXPECT_NEAR(Easing::Evaluate(k.ease, 0.5f), k.half, 2e-6f);
        EXPECT_NEAR(Easing::Evaluate(k.ease, 0.75f), k.threeQuarters, 2e-6f);
    }
}

// A tween lands on its target only if its curve ends at exactly 1.
TEST(Easing, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (const Known& k : kKnown) {
        SCOPED_TRACE(k.name);
        // Compared exactly, because some equations miss their ends: the plain IN_EXPO formula,
        // 2^(10(t-1)), gives about 0.001 at t = 0 and needs that end handled apart.
        EXPECT_EQ(Easing::Evaluate(k.ease, 0), 0.0f);
        EXPECT_EQ(Easing::Evaluate(k.ease, 1), 1.0f);
        EXPECT_EQ(Easing::Evaluate(k.ease, -0.5f), 0.0f) << "clamped below";
        EXPECT_EQ(Easing::Evaluate(k.ease, 1.5f), 1.0f) << "clamped above";
    }
}

TEST(Easing, BackAndElasticOvershootWhileTheOthersStayInRange) {
    // The top lies near t = 0.58 at about 1.100, so sampling in steps of 0.01 comes close enough
    // for these bounds.
    EXPECT_GT(Peak(Ease::OUT_BACK), 1.09f);  // about 10 % with the usual 1.70158
    EXPECT_LT(Peak(Ease::OUT_BACK), 1.11f);
    EXPECT_GT(Peak(Ease::OUT_ELASTIC), 1.0f);
    // IN_BACK pulls back before it sets off, to about -0.08 here. It is evaluated directly because
    // Peak cannot report a negative value.
    EXPECT_LT(Easing::Evaluate(Ease::IN_BACK, 0.3f), 0.0f);
    for (Ease e : {Ease::OUT_QUAD, Ease::OUT_CUBIC, Ease::OUT_EXPO, Ease::OUT_CIRC, Ease::OUT_BOUNCE, Ease::IN_OUT_SINE})
        EXPECT_LE(Peak(e), 1.0f) << static_cast<int>(e);
}

TEST(Easing, BounceTouchesDownAndEachBounceIsAQuarterOfTheOneBefore) {
    // OUT_BOUNCE reaches 1 at the end of each arc and dips to 1 - 1/4, 1 - 1/16, 1 - 1/64 between.
    for (float at : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f}) EXPECT_NEAR(Easing::Evaluate(Ease::OUT_BOUNCE, at), 1.0f, 1e-5f);
    // The dips lie midway between touchdowns. With the usual factor 7.5625, which is 2.75 squared,
    // the depth is the square of half the arc's width in units of 1/2.75: 0.5² = 0.25, then 0.25²
    // = 0.0625, then 0.125² = 0.015625.
    EXPECT_NEAR(Easing::Evaluate(Ease::OUT_BOUNCE, 1.5f / 2.75f), 0.75f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::OUT_BOUNCE, 2.25f / 2.75f), 0.9375f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::OUT_BOUNCE, 2.625f / 2.75f), 0.984375f, 1e-6f);
}
