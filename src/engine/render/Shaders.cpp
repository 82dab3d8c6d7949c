/*
 * Builds the GL programs that draw quads and keeps one for each variant asked for. A variant
 * becomes a few preprocessor definitions put before shared vertex and fragment sources, so each
 * program holds only the branches it needs. The usual variants are built at the start and others
 * when first used, which can happen in the middle of a frame. Attribute locations are the same in
 * each program, so callers set up vertices without knowing which one is in use. A separate program
 * copies a whole picture.
 */
#include "engine/render/Shaders.h"

#include <array>
#include <numeric>
#include <string>

#include <fmt/core.h>

namespace engine {
namespace {

// Has no version of its own, since that directive must come first and the definitions supply it.
// Each mask takes two rows of uToMask, one for each coordinate of its place in the mask.
constexpr const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aTexel;
attribute vec4 aLimits;
attribute vec4 aColor;
uniform vec2 uPixelSize;
varying vec2 vTexel;
varying vec4 vLimits;
varying vec4 vColor;
#if MASKS > 0
uniform vec3 uToMask[2 * MASKS];
varying vec2 vMask[MASKS];
#endif

void main() {
    gl_Position = vec4(aPosition * uPixelSize + vec2(-1.0, 1.0), 0.0, 1.0);
    vTexel = aTexel;
    vLimits = aLimits;
    vColor = aColor;
#if MASKS > 0
    vec3 pixel = vec3(aPosition, 1.0);
    for (int i = 0; i < MASKS; ++i) vMask[i] = vec2(dot(uToMask[2 * i], pixel), dot(uToMask[2 * i + 1], pixel));
#endif
}
)";

/// What every fragment shader begins with, after its version and definitions.
constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uPicture;
varying vec2 vTexel;
)";

constexpr const char* kFragmentShader = R"(
uniform vec4 uTile;
uniform float uBrightness;
varying vec4 vLimits;
varying vec4 vColor;
#if MASKS > 0
uniform sampler2D uMask[MASKS];
varying vec2 vMask[MASKS];
#endif

void main() {
#if defined(PICTURE)
    vec4 color = vColor * texture2D(uPicture, clamp(vTexel, vLimits.xy, vLimits.zw));
#elif defined(PATTERN)
    vec4 color = vColor * texture2D(uPicture, clamp(uTile.xy + fract(vTexel) * uTile.zw, vLimits.xy, vLimits.zw));
#elif defined(GLYPHS)
    vec4 color = vColor * texture2D(uPicture, vTexel).a;
#else
    vec4 color = vColor;
#endif
#if BRIGHTNESS
    color.rgb = clamp(color.rgb + uBrightness * color.a, 0.0, color.a);
#endif
#if MASKS > 0
    for (int i = 0; i < MASKS; ++i) {
        vec2 inside = step(abs(vMask[i] - 0.5), vec2(0.5));
        color *= texture2D(uMask[i], vMask[i]).r * inside.x * inside.y;
    }
#endif
    gl_FragColor = color;
}
)";

/// Puts a picture of the surface's size on the surface as it is.
constexpr const char* kCopyVertexShader = R"(#version 100
attribute vec2 aPosition;
attribute vec2 aTexel;
varying vec2 vTexel;

void main() {
    gl_Position = vec4(aPosition, 0.0, 1.0);
    vTexel = aTexel;
}
)";

constexpr const char* kCopyFragmentShader = R"(
void main() {
    gl_FragColor = texture2D(uPicture, vTexel);
}
)";

std::string definitions(const Shaders::Variant& variant) {
    // Indexed by the source's value, so the order must follow the enumerators of Material::Source.
    constexpr const char* kSources[] = {"SOLID", "PICTURE", "PATTERN", "GLYPHS"};
    // The d prints the flag as 0 or 1, which the shader's #if can test.
    return fmt::format("#version 100\n#define {}\n#define MASKS {}\n#define BRIGHTNESS {:d}\n",
                       kSources[static_cast<int>(variant.source)], variant.maskCount, variant.hasBrightness);
}

/// Gives the compiler's messages.
std::string attachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Longer messages are cut to fit, and without any the zeroed array gives an empty string.
    std::array<char, 512> messages{};
    glGetShaderInfoLog(shader, messages.size(), nullptr, messages.data());
    glAttachShader(program, shader);
    // Only marks the shader, which lives on until detachShaders takes it off the program.
    glDeleteShader(shader);
    return messages.data();
}

/// A linked program does not need them, and this frees them.
void detachShaders(GLuint program) {
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    for (const GLuint shader : shaders) glDetachShader(program, shader);
}

/// Throws when they do not compile.
GLuint link(const std::string& vertexShader, const std::string& fragmentShader) {
    const GLuint name = glCreateProgram();
    std::string messages = attachShader(name, GL_VERTEX_SHADER, vertexShader);
    messages += attachShader(name, GL_FRAGMENT_SHADER, fragmentShader);
    // Locations take effect at linking, so they must be set before it. Names that a shader lacks,
    // as in the copy program, do no harm.
    glBindAttribLocation(name, Shaders::kPosition, "aPosition");
    glBindAttribLocation(name, Shaders::kTexel, "aTexel");
    glBindAttribLocation(name, Shaders::kLimits, "aLimits");
    glBindAttribLocation(name, Shaders::kColor, "aColor");
    glLinkProgram(name);
    detachShaders(name);

    // Compilation is not tested by itself, since a shader that failed to compile makes the linking
    // fail too.
    GLint isLinked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 512> linkerMessages{};
        glGetProgramInfoLog(name, linkerMessages.size(), nullptr, linkerMessages.data());
        // Nobody else knows the name yet, so it must be freed before throwing.
        glDeleteProgram(name);
        throw Error("ERROR : Renderer - cannot build a shader: " + messages + linkerMessages.data());
    }
    return name;
}

Shaders::Program build(const Shaders::Variant& variant) {
    const GLuint name =
        link(definitions(variant) + kVertexShader, definitions(variant) + kFragmentPrelude + kFragmentShader);
    std::array<GLint, kMaxMasks> maskUnits{};
    // Masks get units 1, 2 and so on, in the order in which bindMasks fills them. Unit 0 is left
    // to uPicture, whose value is 0 after linking.
    std::iota(maskUnits.begin(), maskUnits.end(), 1);
    // Uniforms are set on the program in use, so this must come before glUniform1iv.
    glUseProgram(name);
    glUniform1iv(glGetUniformLocation(name, "uMask"), variant.maskCount, maskUnits.data());
    return {.name = name,
            .pixelSize = glGetUniformLocation(name, "uPixelSize"),
            .toMask = glGetUniformLocation(name, "uToMask"),
            .tile = glGetUniformLocation(name, "uTile"),
            .brightness = glGetUniformLocation(name, "uBrightness")};
}

}  // namespace

/// A driver's compiler holds several megabytes and is slow to start, so it is let go after doing these in one sitting.
Shaders::Shaders() {
    using enum Material::Source;
    constexpr Variant kUsual[] = {{kSolid},    {kPicture},    {kPattern},   {kGlyphs},
                                  {kSolid, 1}, {kPicture, 1}, {kGlyphs, 1}, {kPicture, 0, true}};
    for (const Variant& variant : kUsual) programs_.emplace(variant, build(variant));
    // The prelude begins with a line break, which ends the version directive.
    copy_ = link(kCopyVertexShader, std::string("#version 100") + kFragmentPrelude + kCopyFragmentShader);
    glReleaseShaderCompiler();
}

Shaders::~Shaders() {
    // A program in use would only be marked for deletion and not freed.
    glUseProgram(0);
    for (const auto& [variant, program] : programs_) glDeleteProgram(program.name);
    glDeleteProgram(copy_);
}

void Shaders::useCopy() const {
    glUseProgram(copy_);
}

// Leaves the program in use, so that the caller can set its uniforms straight away.
const Shaders::Program& Shaders::use(const Variant& variant) {
    auto found = programs_.find(variant);
    if (found == programs_.end()) {
        found = programs_.emplace(variant, build(variant)).first;
        // Building the variant needed the compiler again, so it is let go once more.
        glReleaseShaderCompiler();
    }
    glUseProgram(found->second.name);
    return found->second;
}

}  // namespace engine
