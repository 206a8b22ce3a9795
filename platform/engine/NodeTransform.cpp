// Node: transform, bounding box and the colour and opacity cascade.
#include "engine/Node.h"

#include "engine/Touch.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Node::getPosition(float* x, float* y) const {
    if (x) {
        *x = position_.x;
    }
    if (y) {
        *y = position_.y;
    }
}

void Node::setPosition(const Vec2& position) {
    position_ = position;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

void Node::setVisible(bool visible) {
    visible_ = visible;
}

Mat4 Node::getNodeToParentTransform() const {
    // translation(place) * rotation * scaling * translation(-anchor), written out: move the
    // anchor to the origin, scale, rotate (clockwise), then place the anchor at the position
    // (or the origin there, when the anchor is ignored for positioning).
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 place = position_;
    if (ignoreAnchorPointForPosition_) {
        place += anchor;
    }
    const float radians = -rotation_ * static_cast<float>(M_PI) / 180.0f;
    // Most nodes are not turned: skip the calls (sin of a zero is that zero, sign and all).
    const float cosine = radians == 0.0f ? 1.0f : std::cos(radians);
    const float sine = radians == 0.0f ? radians : std::sin(radians);
    Mat4 t;
    t.m[0] = cosine * scaleX_;
    t.m[1] = sine * scaleX_;
    t.m[4] = -sine * scaleY_;
    t.m[5] = cosine * scaleY_;
    t.m[12] = t.m[0] * -anchor.x + t.m[4] * -anchor.y + place.x;
    t.m[13] = t.m[1] * -anchor.x + t.m[5] * -anchor.y + place.y;
    return t;
}

Mat4 Node::getNodeToWorldTransform() const {
    Mat4 transform = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) {
        transform = p->getNodeToParentTransform() * transform;
    }
    return transform;
}

Mat4 Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().getInversed();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().transformPoint(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().transformPoint(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

Rect Node::getBoundingBox() const {
    const Mat4 t = getNodeToParentTransform();
    const Vec2 corners[4] = {t.transformPoint(Vec2(0, 0)), t.transformPoint(Vec2(contentSize_.width, 0)),
                             t.transformPoint(Vec2(0, contentSize_.height)),
                             t.transformPoint(Vec2(contentSize_.width, contentSize_.height))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// --- colour and opacity ---

void Node::setOpacity(uint8_t opacity) {
    realOpacity_ = opacity;
    updateCascadeOpacity();
}

void Node::updateCascadeOpacity() {
    uint8_t parentOpacity = 255;
    if (parent_ && parent_->cascadeOpacityEnabled_) {
        parentOpacity = parent_->displayedOpacity_;
    }
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = static_cast<uint8_t>(realOpacity_ * parentOpacity / 255);
    updateColor();
    // Children of a node that does not cascade show their own values already.
    if (cascadeOpacityEnabled_) {
        for (Node* child : children_) {
            child->updateDisplayedOpacity(displayedOpacity_);
        }
    }
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    updateCascadeColor();
}

void Node::updateCascadeColor() {
    Color3B parentColor = Color3B::WHITE;
    if (parent_ && parent_->cascadeColorEnabled_) {
        parentColor = parent_->displayedColor_;
    }
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_.r = static_cast<uint8_t>(realColor_.r * parentColor.r / 255);
    displayedColor_.g = static_cast<uint8_t>(realColor_.g * parentColor.g / 255);
    displayedColor_.b = static_cast<uint8_t>(realColor_.b * parentColor.b / 255);
    updateColor();
    if (cascadeColorEnabled_) {
        for (Node* child : children_) {
            child->updateDisplayedColor(displayedColor_);
        }
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacityEnabled_ == enabled) {
        return;
    }
    cascadeOpacityEnabled_ = enabled;
    for (Node* child : children_) {
        child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColorEnabled_ == enabled) {
        return;
    }
    cascadeColorEnabled_ = enabled;
    for (Node* child : children_) {
        child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::WHITE);
    }
}

} // namespace engine
