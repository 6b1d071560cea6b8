#pragma once
// GLSL sources of the built-in shaders, written in the subset shared by OpenGL 3.3
// core and OpenGL ES 3.0 (only the version line differs). Internal to the OpenGL
// back end.

#include <string>
#include <string_view>

namespace platform::gl {

// How a program places its vertices: meshes under a camera, or one triangle over
// the whole target (full-screen passes).
enum class VertexStage { Mesh, FullScreen };

std::string_view VertexSource(VertexStage stage);
// The fragment stage of a built-in shader by name; empty for unknown names.
std::string FragmentSource(std::string_view shaderName);
// The shadow map's pass (with the mesh vertex stage) and the last full-screen pass.
std::string_view DepthOnlyFragmentSource();
std::string_view ScreenFinishFragmentSource();
std::string_view UiVertexSource();
std::string_view UiFragmentSource();
// Prepended to every stage.
std::string_view Prelude();

}  // namespace platform::gl
