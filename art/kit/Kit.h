#pragma once

/// The whole modelling kit. A shape is made at the origin, then painted and put in place by a chain of calls, and
/// shapes are joined with +:
///
///     Mesh tree = Cylinder(0.4f, 2).Paint(palette::kWood) + Sphere(2).Paint(palette::kGreen).Move({0, 3.5f, 0});
///     WriteGlb(Model("tree", tree.Occluded()), folder);

#include "kit/Glb.h"
#include "kit/Model.h"
#include "kit/Motion.h"
#include "kit/Outlines.h"
#include "kit/Palette.h"
#include "kit/Shapes.h"
