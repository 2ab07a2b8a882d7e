/*
 * Keeps the finished frame in an offscreen renderbuffer and redraws only the boxes where a new
 * draw list's footprint differs from the last. Draw sizes the picture, fills the buffers and calls
 * Redraw per box, which sends waiting texture cells and issues the batches that touch it. The
 * boxes gather in _uncopied until CopyToBackBuffer blits them to the window. Program, vertex array
 * and blending are set once in the constructor, so other code that changes them on this context
 * would disturb later draws.
 */
#include "engine/render/backend/GlDevice.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

constexpr std::size_t kMostCopies = 8;  // beyond that many boxes, one copy of the whole picture is cheaper

bool IsSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name != nullptr ? name : "";
    return renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos;
}

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 multiply;
layout(location = 3) in vec4 add;
uniform vec2 pixelSize;
out vec2 fragmentUv;
out vec4 fragmentMultiply;
flat out vec3 fragmentAdd;
void main() {
    fragmentUv = uv;
    fragmentMultiply = multiply;
    fragmentAdd = add.rgb;
    gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
})";

// One lookup and no branch, because a software rasteriser pays for every instruction at every pixel. The bias moves
// to a smaller mip level only when that level hardly needs magnifying.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 fragmentUv;
in vec4 fragmentMultiply;
flat in vec3 fragmentAdd;
out vec4 color;
void main() {
    vec4 texel = texture(picture, fragmentUv, -0.35);
    color = texel * fragmentMultiply + vec4(fragmentAdd * texel.a, 0.0);
})";

// The program keeps an attached shader alive, so deleting it here merely defers its release until
// the program goes. A source that fails to compile shows up as a failed link in BuildProgram.
void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint BuildProgram() {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("The graphics driver refused the sprite shader: {}", log.data()));
    }
    return program;
}

/// OpenGL takes offsets into buffers as pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Bytes are normalised, so a colour value of 255 reaches the shader as 1.0. The pointer refers to
// whichever GL_ARRAY_BUFFER is bound at the time, so the vertex buffer must be bound before.
void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
}

// Leaves the new texture bound, which Bind relies on. The storage has a fixed size and kLevels
// levels, the same number that a cell brings along.
GLuint CreateDeviceTexture(glm::ivec2 size) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (size.x > limit || size.y > limit) {
        throw std::runtime_error(
            fmt::format("The art needs a {}x{} texture, but the graphics driver stops at {}", size.x, size.y, limit));
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, Cell::kLevels, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

void Scissor(const glm::ivec4& box) {
    glScissor(box.x, box.y, box.z - box.x, box.w - box.y);
}

template <typename T>
void FillBuffer(GLenum target, std::span<const T> data) {
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

}  // namespace

GlDevice::GlDevice() : _program(BuildProgram()), _isSoftware(IsSoftwareRenderer()) {
    glUseProgram(_program);
    _pixelSizeUniform = glGetUniformLocation(_program, "pixelSize");

    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_picture);
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    // Bound before the buffers, because the vertex array is what remembers the index buffer and
    // the attribute layout.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, multiply));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, add));

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is added whole. Where its alpha comes out as 0, the
    // background stays in full and the polygon adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlDevice::~GlDevice() {
    for (const DeviceTexture& texture : _textures) glDeleteTextures(1, &texture.name);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteRenderbuffers(1, &_picture);
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteProgram(_program);
}

void GlDevice::Upload(Texture& texture) {
    Bind(texture);
    for (const Texture::Upload& upload : texture.TakeUploads()) {
        for (const Cell::Strip& strip : upload.cell.Strips()) {
            const Bitmap bitmap = strip.Unpack();
            // The corner is in texels of level 0 and is shifted down to the strip's level, whereas
            // Top is already in that level's texels: (64, 136) becomes (16, 34) on level 2.
            const glm::ivec2 corner = (upload.corner >> strip.Level()) + glm::ivec2(0, strip.Top());
            glTexSubImage2D(GL_TEXTURE_2D, strip.Level(), corner.x, corner.y, bitmap.Width(), bitmap.Height(), GL_RGBA,
                            GL_UNSIGNED_BYTE, bitmap.Pixels().data());
        }
    }
}

bool GlDevice::Draw(const DrawList& list) {
    FreeAbandonedTextures();

    const glm::ivec2 size = list.ScreenSize();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // New storage has undefined content, but ChangedSince answers with the whole screen when the
    // size differs, so all of it is cleared and drawn below. _drawn must keep the old size until
    // then.
    if (size != _drawn.screenSize) ResizePicture(size);
    const std::vector<glm::ivec4> changed = list.GetFootprint().ChangedSince(_drawn);
    // Cells that still wait stay queued in their textures until a batch that uses them is redrawn.
    if (changed.empty()) return false;
    FillBuffer(GL_ARRAY_BUFFER, list.Vertices());
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
    for (const glm::ivec4& area : changed) Redraw(list, area);
    _uncopied.insert(_uncopied.end(), changed.begin(), changed.end());
    if (_uncopied.size() > kMostCopies) _uncopied = {{0, 0, size}};  // also bounds it where nothing is ever copied
    _drawn = list.GetFootprint();
    return true;
}

void GlDevice::CopyToBackBuffer(bool onlyChanges) {
    const glm::ivec2 size = _drawn.screenSize;
    // Copying only the changes relies on the back buffer still holding the previous copy. At
    // another size there is nothing to build on, so one box covers everything.
    if (!onlyChanges || size != _copiedSize) _uncopied = {{0, 0, size}};
    // Only the drawing side moves to the window. The reading side stays on the framebuffer that
    // Draw bound, which both the blit and ReadPixels read from.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    for (const glm::ivec4& box : _uncopied)
        glBlitFramebuffer(box.x, box.y, box.z, box.w, box.x, box.y, box.z, box.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    _uncopied.clear();
    _copiedSize = size;
}

Bitmap GlDevice::ReadPixels() const {
    const glm::ivec2 size = _drawn.screenSize;
    Bitmap picture(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    // OpenGL delivers the bottom row first.
    picture.FlipVertically();
    for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

void GlDevice::ResizePicture(glm::ivec2 size) const {
    glBindRenderbuffer(GL_RENDERBUFFER, _picture);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _picture);
    glViewport(0, 0, size.x, size.y);
    // Together with the shader's -1 this maps pixels to clip space: at a width of 800 the factor
    // is 0.0025, so x = 600 lands at 0.5.
    glUniform2f(_pixelSizeUniform, 2.0f / static_cast<float>(size.x), 2.0f / static_cast<float>(size.y));
}

void GlDevice::Redraw(const DrawList& list, const glm::ivec4& area) {
    const Color clear = list.GetFootprint().clearColor;
    glEnable(GL_SCISSOR_TEST);
    // The scissor limits the clear as well, so pixels outside the area keep the last frame.
    Scissor(area);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    for (const DrawList::Batch& batch : list.Batches()) {
        const glm::ivec4 clip = Overlap(batch.clip, area);
        if (!HasArea(clip)) continue;
        // This also binds the batch's texture, so it has to precede the draw call even when no
        // cells wait.
        Upload(*batch.texture);
        Scissor(clip);
        // The offset is in bytes: a batch whose first index is 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
    // Blits obey the scissor too, so a box left active would cut CopyToBackBuffer short.
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::Bind(Texture& texture) {
    for (const DeviceTexture& known : _textures) {
        // Comparing through the weak pointer keeps a new texture at a freed one's address from
        // being taken for the old one.
        if (known.source.lock().get() != &texture) continue;
        glBindTexture(GL_TEXTURE_2D, known.name);
        return;
    }
    _textures.push_back({texture.weak_from_this(), CreateDeviceTexture(texture.Size())});
}

// Runs at the start of each Draw. A batch owns its texture, so one that a draw list still refers
// to is not freed.
void GlDevice::FreeAbandonedTextures() {
    std::erase_if(_textures, [](const DeviceTexture& texture) {
        if (!texture.source.expired()) return false;
        glDeleteTextures(1, &texture.name);
        return true;
    });
}

}  // namespace engine
