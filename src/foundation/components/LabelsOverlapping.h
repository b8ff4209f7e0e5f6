#pragma once

#include "engine/render/TextMesh.h"

// Hides its object's text while that crowds the main label.
class LabelsOverlapping final : public Engine::Component {
public:
    bool IsMainLabel = false;
    float minDistance = 0.25f;

    void Awake() override { text = GetComponent<Engine::TextMesh>(); }
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Handle<Engine::TextMesh> text;
};
