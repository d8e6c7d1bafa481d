/*
 * Makes and deletes GL names, builds shader programs and sets up framebuffers to draw into. A
 * GlObject owns one name, and a RenderTarget joins a framebuffer with the texture or renderbuffers
 * that its kind calls for. Work goes through GL's current bindings, so the order of calls matters,
 * and what a function binds mostly stays bound after it. A shader, program or framebuffer that the
 * driver refuses ends in Fail.
 */
#include "platform/render/passes/GlObjects.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "platform/core/Failure.h"
#include "platform/scene/FirstLoads.h"

namespace platform {
namespace {

/// Every OpenGL ES 3 driver has this many.
constexpr int kSamples = 4;

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
    // GLSL wants the version line before all else, so it goes in as a piece ahead of the source.
    const char* pieces[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, pieces, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It stays for as long as the program does.

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    // A longer log is cut to 2047 characters and the closing zero.
    char log[2048] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Fail(fmt::format("the graphics driver cannot compile a shader: {}", log));
}

} // namespace

GlObject::GlObject(Kind kind) : kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
}

// An object that was moved from holds the name 0, which GL ignores here, so a name is deleted only
// by its last owner.
GlObject::~GlObject() {
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): OpenGL takes offsets so.
}

GlObject LinkProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    NoteFirstLoad("shader", fragmentSource);
    GlObject program(GlObject::Kind::Program);
    AttachShader(program, GL_VERTEX_SHADER, vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    char log[2048] = "";
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    Fail(fmt::format("the graphics driver cannot link a shader program: {}", log));
}

RenderTarget::RenderTarget(Kind kind, PixelSize size) : size(size) {
    // The attachments and the status check below act on the bound framebuffer, so this comes
    // first.
    Bind();
    switch (kind) {
        case Kind::ColorTexture: AttachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8, GL_NEAREST); break;
        case Kind::Multisampled:
            AttachSamples(colorSamples, GL_COLOR_ATTACHMENT0, GL_RGBA8);
            AttachSamples(depthSamples, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
            break;
        case Kind::ShadowTexture:
            AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, GL_LINEAR);
            // With comparison on, a lookup yields the outcome of a depth test instead of the
            // depth. OpenGL ES 3 also needs it before a depth texture may be filtered with
            // GL_LINEAR.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            break;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Fail(fmt::format("the graphics driver cannot draw into {}x{} pixels", size.x, size.y));
    }
}

void RenderTarget::AttachTexture(unsigned attachment, unsigned format, int filter) const {
    BindTexture();
    // This storage has a single level and a fixed size, so another size takes a new RenderTarget.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void RenderTarget::AttachSamples(const GlObject& buffer, unsigned attachment, unsigned format) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Colour and depth must have the same number of samples, or the framebuffer is not complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::BindTexture() const {
    // A sampler uniform that is never set reads unit 0, so a shader with one texture finds it here
    // without more setup.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void RenderTarget::ResolveInto(const RenderTarget& other) const {
    other.Bind();
    // Bind has made the other target both source and destination. Only the source is turned back
    // to this one, so the blit runs from here to there.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Blitting from a multisampled buffer merges the samples of each pixel. OpenGL ES 3 then
    // demands equal rectangles and equal formats, which is why both colour kinds use GL_RGBA8.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    other.Bind();
}

void ClearTarget(Color color) {
    // glClear leaves the depth alone while depth writes are off, so they are turned on first, and
    // they stay on.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace platform
