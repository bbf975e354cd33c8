/*
 * Redraws both halves of the string from scratch on each call, so letting go of the nock
 * straightens it; a null line is skipped.
 */
#include "games/ragdollcore/Bowstring.h"

#include "platform/draw/LineRenderer.h"

namespace cp {

namespace {
void Span(LineRenderer* line, Vec2 from, Vec2 to) {
    if (!line) return;
    line->points = {from, to};
}
}  // namespace

void Bowstring::Draw(LineRenderer* top, LineRenderer* bottom, Vec2 topTip, Vec2 bottomTip, std::optional<Vec2> nock) {
    Span(top, topTip, nock.value_or(bottomTip));
    Span(bottom, bottomTip, nock.value_or(bottomTip));
}

}  // namespace cp
