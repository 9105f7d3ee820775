// The answers of a tap-to-choose template: a parent "Answers" with "Answer1", "Answer2", ... each taking
// taps in a circle, with its ring and answer behaviour, grown from nothing at play.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "framework/games/AnswerRing.h"
#include "framework/games/TemplateParams.h"

namespace kibo {

// How the answers are laid out and drawn.
struct RingAnswerRow {
    // The parent's place in the game's local space, and each answer's place under it.
    engine::Vec3 position;
    std::vector<engine::Vec2> places;
    // Radius of the tap circle and of the ring (the answer's local units).
    float tapRadius = 1;
    float ringRadius = 1;
    int ringOrder = 0;
    // The picture child "img" (empty picture, set at play) at this size; none when the size is 0.
    engine::Vec2 pictureSize{0, 0};
    int pictureOrder = 0;
};

// Add the row under `root`; returns the answers in order. Each answer gets, in this order, its circle
// collider, its ring line and AnswerRing, `Answer`, and the picture child.
template <class Answer>
std::vector<engine::GameObject*> addRingAnswerRow(engine::GameObject& root, const RingAnswerRow& row) {
    engine::GameObject* parent = root.createChild("Answers");
    parent->transform().setLocalPosition(row.position);
    std::vector<engine::GameObject*> answers;
    for (size_t i = 0; i < row.places.size(); ++i) {
        engine::GameObject* answer = parent->createChild("Answer" + std::to_string(i + 1));
        answer->transform().setLocalPosition({row.places[i].x, row.places[i].y, 0});
        answer->transform().setLocalScale({0, 0, 1});
        answer->addComponent<engine::CircleCollider>(row.tapRadius);
        addAnswerRing(*answer, row.ringOrder, row.ringRadius);
        answer->addComponent<Answer>();
        if (row.pictureSize.x > 0 && row.pictureSize.y > 0)
            addSizedSprite(answer->createChild("img"), nullptr, row.pictureSize, row.pictureOrder);
        answers.push_back(answer);
    }
    return answers;
}

} // namespace kibo
