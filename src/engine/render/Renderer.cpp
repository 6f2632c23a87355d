#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/app/WindowedBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Gui.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/FrameTarget.h"
#include "engine/render/gl/GL.h"
#include "engine/render/gl/GpuGarbage.h"
#include "engine/render/gl/GuiPass.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/ParticlePass.h"
#include "engine/render/gl/PassTimers.h"
#include "engine/render/gl/PostProcess.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/UiPass.h"
#include "engine/ui/UIModule.h"

namespace engine {
namespace {

// Display colours to the shader's linear space (gamma 2).
Vector3 Linear(const Color& c, float scale = 1.f) {
    // The scale is applied after squaring, so a light's intensity acts linearly: a channel of 0.5
    // at intensity 2 gives 0.25 · 2 = 0.5.
    return Vector3(c.r * c.r, c.g * c.g, c.b * c.b) * scale;
}

// The depth buffers share their words with an 8-bit stencil that nothing uses. Clearing the
// stencil with the depth lets a software rasteriser fill whole words, instead of reading each
// one back to keep its stencil byte.
constexpr GLbitfield kDepthClear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

void SetVector(int location, const Vector3& v) {
    glUniform3f(location, v.x, v.y, v.z);
}

// Where the main camera looks at the ground: the middle of the shadowed square.
Vector3 ShadowFocus(const Camera* camera, float reach) {
    if (!camera) {
        return Vector3(0.f);
    }
    Vector3 p = camera->transform().position();
    Vector3 f = camera->transform().forward();
    // Follows the view ray down to y = 0: from height 10 with f.y = -0.5, t is 20. The far plane
    // caps shallow rays that would land very far off, and a camera below the ground, whose t is
    // negative, uses its own position.
    if (f.y < -0.1f) {
        float t = std::min(-p.y / f.y, camera->farClipPlane);
        Vector3 hit = p + f * std::max(t, 0.f);
        return Vector3(hit.x, 0.f, hit.z);
    }
    // A level or rising view has no useful ground hit, so the square is centred half the reach
    // ahead, 22.5 units for a reach of 45.
    Vector3 ahead = p + math::Normalized(math::Flat(f)) * (reach * 0.5f);
    return Vector3(ahead.x, 0.f, ahead.z);
}

// The fog as a plane: dot(xyz, p) + w is 0 at the fog's start in front of the camera and 1
// at its end; off, it is below 0 everywhere.
Vector4 FogPlane(const RenderSettings& settings, const Transform& camera) {
    if (!settings.fog) {
        return Vector4(0.f, 0.f, 0.f, -1.f);
    }
    // With fog from 40 to 120 the range is 80, and a point 60 units ahead gets (60 - 40) / 80 =
    // 0.25. The floor avoids a division by zero when the end isn't beyond the start.
    const float range = std::max(settings.fogEnd - settings.fogStart, 1e-3f);
    const Vector3 forward = camera.forward() / range;
    return Vector4(forward, -(math::Dot(camera.forward(), camera.position()) + settings.fogStart) / range);
}

struct LitUniforms {
    int viewProjection, lightViewProjection, normalOffset, lightDirection, lightColor, shadowStrength,
        shadowsOn, ambientSky, ambientGround, cameraPosition, fogColor, fogPlane;
};

struct ParticleUniforms {
    int viewProjection, cameraRight, cameraUp, fogPlane;
};

}  // namespace

struct Renderer::Impl {
    explicit Impl(WindowedBackend& w) : window(w) {}

    WindowedBackend& window;
    int generation = -1;
    bool ok = false;
    detail::ShaderProgram lit;
    detail::ShaderProgram depth;
    detail::ShaderProgram particle;
    LitUniforms litU{};
    ParticleUniforms particleU{};
    int depthLightViewProjection = -1;
    detail::MeshPass meshes;
    detail::ShadowMap shadow;
    detail::ParticlePass particles;
    detail::PostProcess post;
    detail::GuiPass gui;
    detail::UiPass ui;
    detail::FrameTarget capture;
    detail::PassTimers timers;
    // The screen cameras' picture below the window's size, stretched over it before the UI.
    detail::FrameTarget scene;
    RenderScale scale;
    bool scaled = false;
    std::chrono::steady_clock::time_point frameStart;
    bool keepLastFrame = false;
    // Stays true once a capture has succeeded, so a later failed capture doesn't reset it.
    bool captured = false;
    bool finishEachFrame = false;
    // Refilled and sorted by depth in each OnRender; the pointers are only meant for that frame.
    std::vector<Camera*> cameras;
    RenderStats stats;
    // Written only when shadows are drawn; otherwise it keeps its last value, which shadowsOn
    // tells the shader to ignore.
    Matrix4 lightViewProjection{1.f};
    bool shadowsOn = false;

    bool Init();
    void RenderShadows();
    // Where a camera drew: its viewport in pixels of a framebuffer.
    struct Drawn {
        const Camera* camera;
        int x, y, w, h;
        unsigned framebuffer;
        bool halved = false;  // drawn into the blur's half-size picture, not into the framebuffer
    };
    void RenderCameras();
    std::optional<Drawn> RenderCamera(Camera& camera);
    // Where a camera draws this frame, or none.
    std::optional<Drawn> Destination(Camera& camera);
    void DrawInto(Camera& camera, unsigned framebuffer, int x, int y, int w, int h);
    // Whether the camera's whole picture is blurred, so that it may be drawn at half size.
    bool WhollyBlurred(const Camera& camera, const Drawn& where) const;
    // Whether this frame's screen cameras draw into `scene`, made ready at the scale's size.
    bool BeginScaledScene();
    void PresentScaledScene();
    void BlurPart(const Drawn& drawn);
    void DrawScene(const Camera& camera);
    void Capture();
};

bool Renderer::Impl::Init() {
    generation = detail::GpuGarbage::BeginGeneration();
    if (!lit.Build("lit", detail::shaders::kMeshVertex, detail::shaders::kMeshFragment) ||
        !depth.Build("depth", detail::shaders::kDepthVertex, detail::shaders::kDepthFragment) ||
        !particle.Build("particle", detail::shaders::kParticleVertex, detail::shaders::kParticleFragment) ||
        !post.Init() || !gui.Init() || !ui.Init(generation)) {
        return false;
    }
    litU = {lit.Uniform("uViewProjection"),     lit.Uniform("uLightViewProjection"),
            lit.Uniform("uShadowNormalOffset"), lit.Uniform("uLightDirection"),
            lit.Uniform("uLightColor"),         lit.Uniform("uShadowStrength"),
            lit.Uniform("uShadowsOn"),          lit.Uniform("uAmbientSky"),
            lit.Uniform("uAmbientGround"),      lit.Uniform("uCameraPosition"),
            lit.Uniform("uFogColor"),           lit.Uniform("uFogPlane")};
    lit.Use();
    glUniform1i(lit.Uniform("uShadowMap"), 1);
    particleU = {particle.Uniform("uViewProjection"), particle.Uniform("uCameraRight"),
                 particle.Uniform("uCameraUp"), particle.Uniform("uFogPlane")};
    depthLightViewProjection = depth.Uniform("uLightViewProjection");
    meshes.Init();
    particles.Init();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our meshes wind counter-clockwise in a right-handed sense; the view flips z for a
    // left-handed world, so their front faces arrive clockwise.
    glFrontFace(GL_CW);
    return true;
}

void Renderer::Impl::RenderShadows() {
    const RenderSettings& settings = RenderSettings::Current();
    Light* light = Light::main();
    shadowsOn = light && light->shadows && shadow.Ensure(std::clamp(settings.shadowResolution, 256, 4096));
    if (!shadowsOn) {
        return;
    }
    Camera* focusCamera = Camera::main();
    if (!focusCamera && !cameras.empty()) {
        focusCamera = cameras.front();
    }
    lightViewProjection = shadow.Fit(light->direction(), ShadowFocus(focusCamera, settings.shadowDistance),
                                     settings.shadowDistance);
    timers.Begin(RenderPass::Shadow);
    shadow.BeginDepthPass();
    depth.Use();
    glUniformMatrix4fv(depthLightViewProjection, 1, GL_FALSE, &lightViewProjection[0][0]);
    meshes.DrawShadowCasters(lightViewProjection, light->direction(),
                             1.f / std::max(shadow.texelWorldSize(), 1e-4f));
    shadow.EndDepthPass();
    timers.End();
}

void Renderer::Impl::DrawScene(const Camera& camera) {
    const RenderSettings& settings = RenderSettings::Current();
    const Transform& t = camera.transform();
    Matrix4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    Vector3 eye = t.position();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);

    lit.Use();
    glUniformMatrix4fv(litU.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniformMatrix4fv(litU.lightViewProjection, 1, GL_FALSE, &lightViewProjection[0][0]);
    glUniform1f(litU.normalOffset, shadow.texelWorldSize() * 1.5f);
    Light* light = Light::main();
    Vector3 lightDirection = light ? math::Normalized(light->direction()) : Vector3(0.f, -1.f, 0.f);
    SetVector(litU.lightDirection, lightDirection);
    SetVector(litU.lightColor, light ? Linear(light->color, light->intensity) : Vector3(0.f));
    glUniform1f(litU.shadowStrength, light ? std::clamp(light->shadowStrength, 0.f, 1.f) : 0.f);
    const bool shadowed = shadowsOn && camera.renderShadows;
    glUniform1i(litU.shadowsOn, shadowed ? 1 : 0);
    SetVector(litU.ambientSky, Linear(settings.ambientSky));
    SetVector(litU.ambientGround, Linear(settings.ambientGround));
    SetVector(litU.cameraPosition, eye);
    SetVector(litU.fogColor, Linear(settings.fogColor));
    const Vector4 fog = FogPlane(settings, t);
    glUniform4f(litU.fogPlane, fog.x, fog.y, fog.z, fog.w);
    glActiveTexture(GL_TEXTURE1);
    // Unbound when unused, so this camera need not wait for the shadow map to be finished.
    glBindTexture(GL_TEXTURE_2D, shadowed ? shadow.texture() : 0);
    glActiveTexture(GL_TEXTURE0);
    float viewportHeight = std::max(camera.pixelRect().height, 1.f);
    detail::MeshPass::Lod lod{
        camera.orthographic ? viewportHeight / (2.f * std::max(camera.orthographicSize, 1e-3f))
                            : viewportHeight / (2.f * std::tan(camera.fieldOfView * 0.5f * math::kDeg2Rad)),
        camera.orthographic};
    const Vector4 viewpoint = camera.orthographic ? Vector4(-t.forward(), 0.f) : Vector4(eye, 1.f);
    timers.Begin(RenderPass::Meshes);
    meshes.DrawView(viewProjection, eye, viewpoint, camera.cullingMask, lod);
    timers.Begin(RenderPass::Particles);

    particle.Use();
    glUniformMatrix4fv(particleU.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    SetVector(particleU.cameraRight, t.right());
    SetVector(particleU.cameraUp, t.up());
    glUniform4f(particleU.fogPlane, fog.x, fog.y, fog.z, fog.w);
    particles.Draw(camera.cullingMask);
    timers.End();
}

std::optional<Renderer::Impl::Drawn> Renderer::Impl::Destination(Camera& camera) {
    unsigned framebuffer = 0;
    Rect px = camera.pixelRect();
    if (camera.targetTexture) {
        framebuffer = RenderTargets::Bind(*camera.targetTexture, generation);
        if (framebuffer == 0) {
            return std::nullopt;
        }
    } else if (scaled) {
        // The same part of the smaller picture; the level of detail still follows the window.
        framebuffer = scene.framebuffer;
        const float sx = static_cast<float>(scene.width) / static_cast<float>(window.screenWidth());
        const float sy = static_cast<float>(scene.height) / static_cast<float>(window.screenHeight());
        px = Rect{px.x * sx, px.y * sy, px.width * sx, px.height * sy};
    }
    int x = static_cast<int>(std::lround(px.x));
    int y = static_cast<int>(std::lround(px.y));
    int w = static_cast<int>(std::lround(px.width));
    int h = static_cast<int>(std::lround(px.height));
    if (w <= 0 || h <= 0) {
        return std::nullopt;
    }
    return Drawn{&camera, x, y, w, h, framebuffer};
}

void Renderer::Impl::DrawInto(Camera& camera, unsigned framebuffer, int x, int y, int w, int h) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    const Color& bg = camera.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1.f);
    switch (camera.clearFlags) {
        case CameraClearFlags::SolidColor:
            glClear(GL_COLOR_BUFFER_BIT | kDepthClear);
            break;
        case CameraClearFlags::Depth:
            glClear(kDepthClear);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    DrawScene(camera);
    glDisable(GL_SCISSOR_TEST);
}

bool Renderer::Impl::WhollyBlurred(const Camera& camera, const Drawn& where) const {
    const Rect& part = camera.blurRect;
    // Its own clear leaves nothing of the cameras before it showing through; world-space
    // canvases test their depth against the main camera's picture, which the half-size one
    // does not leave in the framebuffer.
    const ui::UIModule* module = ui::UIModule::Current();
    const bool worldCanvases = module && !ui::UIModule::Current()->worldDrawList().empty();
    return camera.blur && !camera.targetTexture && camera.clearFlags == CameraClearFlags::SolidColor &&
           part.x <= 0.f && part.y <= 0.f && part.x + part.width >= 1.f && part.y + part.height >= 1.f &&
           detail::PostProcess::Blurs(where.w, where.h, camera.blurIterations) &&
           (&camera != Camera::main() || !worldCanvases);
}

std::optional<Renderer::Impl::Drawn> Renderer::Impl::RenderCamera(Camera& camera) {
    std::optional<Drawn> drawn = Destination(camera);
    if (!drawn) {
        return std::nullopt;
    }
    // A picture that is blurred all over is halved before the blur: drawn at half size, it
    // costs a quarter of the pixels and looks the same once blurred.
    const detail::FrameTarget* half =
        WhollyBlurred(camera, *drawn) ? post.HalfTarget(drawn->w, drawn->h) : nullptr;
    if (half) {
        DrawInto(camera, half->framebuffer, 0, 0, half->width, half->height);
        drawn->halved = true;
    } else {
        DrawInto(camera, drawn->framebuffer, drawn->x, drawn->y, drawn->w, drawn->h);
    }
    ++stats.cameras;
    return drawn;
}

// Blurs the camera's blur rectangle (normalised within its viewport) where it was drawn.
void Renderer::Impl::BlurPart(const Drawn& d) {
    const Rect& part = d.camera->blurRect;
    int bx = std::clamp(static_cast<int>(std::lround(part.x * d.w)), 0, d.w);
    int by = std::clamp(static_cast<int>(std::lround(part.y * d.h)), 0, d.h);
    int bw = std::clamp(static_cast<int>(std::lround(part.width * d.w)), 0, d.w - bx);
    int bh = std::clamp(static_cast<int>(std::lround(part.height * d.h)), 0, d.h - by);
    timers.Begin(RenderPass::Post);
    if (d.halved) {
        post.BlurHalf(d.framebuffer, d.x, d.y, d.w, d.h, d.camera->blurIterations);
    } else {
        post.BlurRegion(d.framebuffer, d.x + bx, d.y + by, bw, bh, d.camera->blurIterations);
    }
    timers.End();
}

void Renderer::Impl::RenderCameras() {
    // Screen cameras first: the window's picture then rasterises while the cameras that fill
    // textures (the minimap, shown by the UI) are set up, and only the blur, which reads the
    // picture back, waits for it. A blur is put off only while no later camera draws.
    std::optional<Drawn> pendingBlur;
    for (Camera* c : cameras) {
        if (c->targetTexture) {
            continue;
        }
        // Another screen camera is about to draw, and blurring after it would smear its picture
        // too.
        if (pendingBlur) {
            BlurPart(*pendingBlur);
            pendingBlur.reset();
        }
        std::optional<Drawn> drawn = RenderCamera(*c);
        if (drawn && c->blur) {
            pendingBlur = drawn;
        }
    }
    for (Camera* c : cameras) {
        if (!c->targetTexture) {
            continue;
        }
        // The lower bound of 1 avoids a remainder by zero. An interval of 3 redraws on frames 0,
        // 3, 6 and so on, while a texture that has no GL colour yet is due at once.
        const int interval = std::max(1, c->textureRefreshInterval);
        const bool due = c->targetTexture->colorTexture() == 0 || Time::frameCount() % interval == 0;
        if (!due) {
            continue;
        }
        std::optional<Drawn> drawn = RenderCamera(*c);
        if (drawn && c->blur) {
            BlurPart(*drawn);
        }
    }
    // Must happen before OnRender draws the UI canvases, or they would be blurred as well.
    if (pendingBlur) {
        BlurPart(*pendingBlur);
    }
}

bool Renderer::Impl::BeginScaledScene() {
    const int w = window.screenWidth();
    const int h = window.screenHeight();
    scale.SetWindowPixels(static_cast<long>(w) * h);
    const float s = scale.scale();
    if (s >= 1.f || w <= 0 || h <= 0) {
        scene.Release();
        return false;
    }
    const int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * s)));
    const int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * s)));
    if (!scene.Ensure(sw, sh, true)) {
        scene.Release();
        return false;
    }
    // Cameras clear only their own rectangles: start from the colour an empty frame has.
    const Color& fog = RenderSettings::Current().fogColor;
    glBindFramebuffer(GL_FRAMEBUFFER, scene.framebuffer);
    glViewport(0, 0, sw, sh);
    glDepthMask(GL_TRUE);
    glClearColor(fog.r, fog.g, fog.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | kDepthClear);
    return true;
}

// World-space canvases belong to the scene (they are depth tested against it): drawn into the
// small picture, which is then stretched over the window.
void Renderer::Impl::PresentScaledScene() {
    timers.Begin(RenderPass::Ui);
    ui.DrawWorld(scene.framebuffer, scene.width, scene.height, Camera::main());
    timers.Begin(RenderPass::Post);
    glDisable(GL_SCISSOR_TEST);  // blits honour the scissor
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, scene.width, scene.height, 0, 0, window.screenWidth(), window.screenHeight(),
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    timers.End();
}

void Renderer::Impl::Capture() {
    int w = window.screenWidth();
    int h = window.screenHeight();
    if (!capture.Ensure(w, h, false)) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The back buffer still holds the finished frame because OnPresent captures before swapping;
    // after a swap its content is undefined.
    glReadBuffer(GL_BACK);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, capture.framebuffer);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    captured = true;
}

Renderer::Renderer(WindowedBackend& window) : impl_(std::make_unique<Impl>(window)) {
    impl_->ok = impl_->Init();
    if (!impl_->ok) {
        Log::Error("Renderer: the GL programs could not be built; nothing will be drawn");
    }
    // With no working programs the GUI would not be drawn, so recording it is turned off.
    GUI::SetRecording(impl_->ok);
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Log::Info("Renderer: OpenGL {} on {}", version ? version : "?", device ? device : "?");
}

Renderer::~Renderer() {
    OnShutdown();
}

RenderScale& Renderer::renderScale() {
    return impl_->scale;
}

bool Renderer::ok() const {
    return impl_->ok;
}

void Renderer::OnShutdown() {
    if (impl_->generation >= 0) {
        GUI::SetRecording(false);
        GUI::EndFrame();
        impl_->post.Release();
        impl_->capture.Release();
        impl_->scene.Release();
        impl_->timers.SetEnabled(false);
        detail::GpuGarbage::EndGeneration();
        impl_->generation = -1;
    }
}

void Renderer::OnRender() {
    Impl& r = *impl_;
    if (!r.ok) {
        return;
    }
    r.frameStart = std::chrono::steady_clock::now();
    detail::GpuGarbage::Collect();
    r.stats = RenderStats{};
    r.meshes.ResetCounters();
    r.meshes.Gather();
    r.particles.Gather();
    r.cameras.assign(Camera::allCameras().begin(), Camera::allCameras().end());
    // In order of depth, ties as found: an insertion sort, as std::stable_sort would allocate
    // a buffer every frame for a handful of cameras.
    for (std::size_t i = 1; i < r.cameras.size(); ++i) {
        for (std::size_t j = i; j > 0 && r.cameras[j - 1]->depth > r.cameras[j]->depth; --j) {
            std::swap(r.cameras[j - 1], r.cameras[j]);
        }
    }
    r.RenderShadows();

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, r.window.screenWidth(), r.window.screenHeight());
    if (r.cameras.empty()) {
        const Color& fog = RenderSettings::Current().fogColor;
        glClearColor(fog.r, fog.g, fog.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | kDepthClear);
    }
    r.scaled = !r.cameras.empty() && r.BeginScaledScene();
    r.RenderCameras();
    // The UI canvases go over the cameras' pictures, under the development GUI.
    if (r.scaled) {
        r.ui.ResetCounters();
        r.PresentScaledScene();
        r.timers.Begin(RenderPass::Ui);
        r.ui.DrawScreen(r.window.screenWidth(), r.window.screenHeight());
    } else {
        r.timers.Begin(RenderPass::Ui);
        r.ui.Draw(r.window.screenWidth(), r.window.screenHeight(), Camera::main());
    }
    r.timers.End();
    r.stats.objects = r.meshes.objectCount();
    r.stats.drawCalls = r.meshes.drawCalls();
    r.stats.triangles = r.meshes.triangles();
    r.stats.particles = r.particles.count();
}

void Renderer::OnGUI() {
    if (impl_->ok) {
        impl_->gui.Draw(impl_->window.screenWidth(), impl_->window.screenHeight());
    }
    // Ends the GUI frame even when nothing can be drawn.
    GUI::EndFrame();
}

void Renderer::OnPresent() {
    Impl& r = *impl_;
    if (r.ok && r.keepLastFrame) {
        r.Capture();
    }
    r.window.SwapBuffers();
    if (r.finishEachFrame) {
        glFinish();
    }
    r.timers.EndFrame();
    if (r.ok) {
        const std::chrono::duration<float, std::milli> took = std::chrono::steady_clock::now() - r.frameStart;
        r.scale.RecordFrame(took.count());
    }
}

void Renderer::SetKeepLastFrame(bool on) {
    impl_->keepLastFrame = on;
}

void Renderer::SetFinishEachFrame(bool on) {
    impl_->finishEachFrame = on;
}

bool Renderer::SetTimePasses(bool on) {
    return impl_->ok && impl_->timers.SetEnabled(on);
}

const PassTimes& Renderer::passTimes() const {
    return impl_->timers.latest();
}

bool Renderer::ReadLastFrame(PixelImage& out) {
    Impl& r = *impl_;
    if (!r.captured || r.capture.framebuffer == 0) {
        return false;
    }
    out.width = r.capture.width;
    out.height = r.capture.height;
    // Widening to size_t before multiplying keeps large pictures from overflowing int.
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    std::vector<std::uint8_t> rows(out.rgba.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, r.capture.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL rows run bottom-up; images top-down. The picture is opaque.
    std::size_t stride = static_cast<std::size_t>(out.width) * 4;
    for (int y = 0; y < out.height; ++y) {
        // With a height of 3, image row 0 is copied from GL row 2, row 1 from row 1 and row 2 from
        // row 0.
        std::copy_n(&rows[(out.height - 1 - y) * stride], stride, &out.rgba[y * stride]);
    }
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) {
        out.rgba[i] = 255;
    }
    return true;
}

bool Renderer::SaveLastFrame(const std::string& path) {
    PixelImage image;
    // Fails until a frame has been captured, so SetKeepLastFrame(true) must precede the OnPresent
    // of the wanted frame.
    if (!ReadLastFrame(image)) {
        Log::Error("Can't write the screenshot {}: no frame was drawn", path);
        return false;
    }
    std::string error;
    if (!WritePng(path, image, &error)) {
        Log::Error("Can't write the screenshot {}: {}", path, error);
        return false;
    }
    Log::Info("Screenshot {} ({}x{})", path, image.width, image.height);
    return true;
}

const RenderStats& Renderer::stats() const {
    return impl_->stats;
}

}  // namespace engine
