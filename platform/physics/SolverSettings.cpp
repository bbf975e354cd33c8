/*
 * Applies its solver settings to the scene's physics world while enabled, default-constructed ones
 * afterwards.
 */
#include "platform/physics/SolverSettings.h"

#include "platform/core/Scene.h"

namespace cp {

void SolverSettings::OnEnable() { scene().physics().SetSolver(solver); }

void SolverSettings::OnDisable() { scene().physics().SetSolver({}); }

}  // namespace cp
