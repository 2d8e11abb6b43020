// The pieces the Survival course is made of, as templates the generator copies: the two
// staircases, the flat stretch, the floating platform and the launch pad (built upright; the
// generator lays it down with a quarter turn). Each copy is built around its own origin, the
// point the generator places it at, in the look of the course's data file.
#pragma once

namespace vf {

class SurvivorMapGeneration;

namespace CourseTemplates {

// Gives the generator its five templates.
void Assign(SurvivorMapGeneration& generator);

} // namespace CourseTemplates
} // namespace vf
