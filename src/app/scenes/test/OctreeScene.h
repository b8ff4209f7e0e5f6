#pragma once

namespace Golf::App {

// A tree, and a ball that circles in and out of it.
void BuildOctreeScene();

}  // namespace Golf::App
