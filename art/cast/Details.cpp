/*
 * Makes flat or shallow face parts out of lathes, tubes and strips. Shapes are built at unit size
 * where possible, turned to face +z and then scaled, so the sizes given by the caller are final.
 * Layers get small steps in z or are laid onto the layer below, which keeps their order when the
 * whole part is later laid onto a head.
 */
#include "cast/Details.h"

namespace art {

using namespace palette;

Mesh Lens(Vec2 radii, float bulge, int sides) {
    // Scaling comes after the turn, when z is the direction of the bulge.
    return Lathe({{1, 0}, {0.62f, 0.7f}, {0, 1}}, sides, 90).Rotate({90, 0, 0}).Scale({radii, bulge});
}

Mesh Spot(Vec2 radii, int sides) {
    // The height follows the width: a spot with a radius of 0.4 rises 0.06.
    return Cone(1, 0.15f, sides).Rotate({90, 0, 0}).Scale({radii, radii.x});
}

Mesh Eye(const EyeStyle& style) {
    const Vec2 iris = style.radii * style.irisShare;
    const Vec3 gaze{style.gaze * style.radii, 0};
    // The outline is 9% larger and raised by the same 9%, so it meets the white at the bottom and
    // stands out 18% at the top, like a heavy lash.
    const Mesh outline = Spot(style.radii * 1.09f, style.sides).Paint(kInk).Move({0, style.radii.y * 0.09f, 0});
    Mesh eye = Spot(style.radii, style.sides).Gradient(style.white, Darker(style.white, 0.14f)).Move({0, 0, 0.02f});
    // The white is a shallow cone, so iris and pupil are laid onto what is there already, or its
    // tip would pierce them.
    eye += Spot(iris, style.sides).Gradient(Lighter(style.iris, 0.25f), Darker(style.iris, 0.6f)).Move(gaze).Onto(eye);
    eye += Spot(iris * 0.58f, 10).Paint(kInk).Move(gaze).Onto(eye, 0.01f);
    return (outline + eye).Glow();
}

Mesh EyePair(const EyeStyle& style, Vec2 rightEye) {
    const Mesh eyes = Eye(style).Move({rightEye, 0}).Mirrored();
    const Vec2 iris = style.radii * style.irisShare;
    const Vec2 pupil = rightEye + style.gaze * style.radii;
    // Added after the mirroring, so that both eyes catch the light on the same side. Row centres
    // its two copies, which puts them at plus and minus pupil.x.
    const Mesh glints = Spot(Vec2(iris.x * 0.32f)).Move({iris * Vec2(0.36f, 0.42f), 0}) +
                        Spot(Vec2(iris.x * 0.15f), 5).Move({iris * Vec2(-0.36f, -0.42f), 0});
    return eyes + glints.Row(2, {2 * pupil.x, 0, 0}).Move({0, pupil.y, 0}).Onto(eyes).Glow();
}

Outline Flash(float height) {
    Outline outline{{0.2f, 0.5f}, {-0.32f, -0.08f}, {-0.04f, -0.08f}, {-0.2f, -0.5f}, {0.32f, 0.12f}, {0.05f, 0.12f}};
    for (Vec2& point : outline) point *= height;
    return outline;
}

Mesh Stroke(const Path& points, float width) {
    const float radius = width / 2;
    return Tube(Spline(points, 2), {0, radius, radius, radius * 0.8f, 0}, 4);
}

Mesh Ribbon(const Outline& lower, const Outline& upper) {
    Mesh ribbon;
    // Counts by `lower` alone, so `upper` needs at least as many points. Fewer than two points
    // give an empty mesh.
    for (size_t i = 1; i < lower.size(); ++i) {
        ribbon.AddQuad({lower[i - 1], 0}, {lower[i], 0}, {upper[i], 0}, {upper[i - 1], 0});
    }
    return ribbon;
}

Outline Bow(float width, float y, float curl, int steps) {
    Outline line;
    // On this half circle point.y goes from 0 down to -1 and back, so the full curl is added at
    // the ends and none in the middle.
    for (Vec2 point : Arc({1, 1}, 180, 360, steps)) line.push_back({point.x * width / 2, y + curl * (1 + point.y)});
    return line;
}

Mesh Laugh(Vec2 size) {
    // Both lips end at y 0.5, the upper as 0.22 + 0.28 and the lower as -0.5 + 1, so the mouth
    // closes at its corners.
    const Outline upperLip = Bow(1, 0.22f, 0.28f);
    const Outline teethEdge = Bow(0.92f, -0.02f, 0.42f);
    const Outline tongueTop = Bow(0.5f, -0.16f, -0.17f);
    const Outline lowerLip = Bow(1, -0.5f, 1);
    const Mesh inside = (Ribbon(lowerLip, teethEdge) + Ribbon(teethEdge, upperLip)).Paint(Hex(0x64142A));
    const Mesh teeth = Ribbon(Bow(0.84f, 0, 0.3f), Bow(0.86f, 0.19f, 0.16f));
    const Mesh tongue = Ribbon(Bow(0.5f, -0.46f, 0.13f), tongueTop).Paint(Hex(0xFF6F7D));
    return (inside + (teeth + tongue).Move({0, 0, 0.03f})).Scale({size, size.x}).Glow();
}

Mesh Teeth(Vec2 size, float curl, int count) {
    // With a width of 1.5 and 6 teeth the pitch is 0.25, the gap 0.05 and a tooth 0.2 wide. The
    // dark pieces behind are slightly wider than the pitch and add up to 1.55, which leaves a
    // border of one gap at either end.
    const float pitch = size.x / count;
    const float gap = pitch * 0.2f;
    const Mesh teeth =
        Polygon(Rectangle({pitch - gap, size.y - 2 * gap})).Gradient(kCream, kWhite).Row(count, {pitch, 0, 0});
    const Mesh mouth =
        Polygon(Rectangle({pitch + gap / count, size.y})).Paint(kInk).Row(count, {pitch + gap / count, 0, 0});
    return (mouth + teeth.Move({0, 0, 0.025f}).Glow()).Deform([=](Vec3 point) {
        // Grows from 0 in the middle to 1 at the ends, where the mouth is shifted by the full curl
        // and narrowed to 65% of its height. The mouth is made of one piece per tooth so that it
        // has corners to bend.
        const float outwards = 4 * point.x * point.x / (size.x * size.x);
        return Vec3(point.x, point.y * (1 - 0.35f * outwards) + curl * outwards, point.z);
    });
}

} // namespace art
