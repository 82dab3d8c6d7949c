/// The renderer's GL programs. Each does only what its material needs, which is what keeps software GL quick. The
/// usual ones are compiled at the start, the others when first used.
#pragma once

#include <compare>
#include <map>

#include <GLES2/gl2.h>

#include "engine/render/DrawList.h"

namespace engine {

class Shaders {
public:
    enum Attribute : GLuint { kPosition, kTexel, kLimits, kColor };

    struct Variant {
        Material::Source source = Material::Source::kSolid;
        int maskCount = 0;
        bool hasBrightness = false;

        auto operator<=>(const Variant&) const = default;
    };

    /// The picture is on texture unit 0 and the masks follow it.
    struct Program {
        GLuint name = 0;
        GLint pixelSize = -1;
        GLint toMask = -1;
        GLint tile = -1;
        GLint brightness = -1;
    };

    /// Throws when they do not compile.
    Shaders();
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;
    ~Shaders();

    /// Makes it the current program. Throws when it does not compile.
    const Program& use(const Variant& variant);
    /// Makes current the program that copies the picture on texture unit 0, by the texels at `kTexel`, to the places
    /// at `kPosition`, which run from -1 to 1.
    void useCopy() const;

private:
    std::map<Variant, Program> programs_;
    GLuint copy_ = 0;
};

}  // namespace engine
