/*
 * Keeps the tree of transforms and works out world poses only when they are read. Setters store
 * local values and mark the transform and everything below it dirty; readers go through
 * worldMatrix(), which brings the ancestors up to date first and then caches the result in
 * Recompute(). World setters convert into the parent's space before storing. Changed() also
 * notifies the game object, while a pose written from physics skips that step.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace vf {
namespace {

// fmod keeps the sign of its input, so one correction by a full turn is enough: 270 becomes -90,
// 540 becomes 180 and -180 becomes 180.
float WrapAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

} // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return; // would make a cycle

    // The world pose has to be read before the link changes; afterwards the same getters could
    // answer from the new parent. The scene handle is saved too and written back when the object
    // becomes a root, so detaching leaves it in the scene it was in.
    Vector3 worldPos = position();
    float worldAngle = eulerZ();
    Vector3 worldScale = lossyScale();
    int oldScene = gameObject_->sceneHandle();

    // The count for this subtree moves with it: taken off the old parent and added to the new one.
    const int watchers = gameObject_->watchersBelow_;
    if (parent_) {
        parent_->gameObject()->CountWatchersBelow(-watchers);
        std::erase(parent_->children_, this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->gameObject()->CountWatchersBelow(watchers);
    }
    else gameObject_->scene_ = oldScene;

    if (worldPositionStays) {
        // This transform may be clean while its new parent is dirty, which would break the rule
        // MarkDirty() relies on to stop early.
        MarkDirty();
        if (parent_) {
            Vector3 ps = parent_->lossyScale();
            // Divides per axis: world scale 3 under a parent scale of 2 gives 1.5. An axis the
            // parent has flattened to 0 cannot be restored and gets 0.
            localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                           ps.z != 0 ? worldScale.z / ps.z : 0};
        } else {
            localScale_ = worldScale;
        }
        MarkDirty();
        SetPosition(worldPos);
        SetEulerZ(worldAngle);
    } else {
        MarkDirty();
    }
    gameObject_->NotifyTransformMoved();
    if (auto* rt = Runtime::CurrentOrNull()) rt->RefreshSubtree(gameObject_);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // The index counts positions after the removal: moving A to 2 in A, B, C leaves B, C and
    // inserts at the end, giving B, C, A. Larger values also mean last, negative ones first.
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Takes the first child with a matching name at each level and never backtracks, so "A/B" fails if
// the first A has no B, even when a second A has one. An empty path gives null, and a trailing
// slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject_->name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Changed();
}

void Transform::SetLocalEulerZ(float degrees) {
    localAngle_ = degrees;
    Changed();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Changed();
}

void Transform::Recompute() const {
    if (!dirty_) return;
    float rad = localAngle_ * kDeg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    // Local matrix: translate * rotate * scale.
    Matrix local{cs * localScale_.x, sn * localScale_.x, -sn * localScale_.y, cs * localScale_.y, localPosition_.x,
                 localPosition_.y};
    if (parent_) {
        // This call also refreshes the parent's angle, depth and scale, which are read below as
        // plain fields.
        const Matrix& p = parent_->worldMatrix();
        world_.a = p.a * local.a + p.c * local.b;
        world_.b = p.b * local.a + p.d * local.b;
        world_.c = p.a * local.c + p.c * local.d;
        world_.d = p.b * local.c + p.d * local.d;
        world_.tx = p.a * local.tx + p.c * local.ty + p.tx;
        world_.ty = p.b * local.tx + p.d * local.ty + p.ty;
        // A negative determinant means the parent mirrors its children, so their turns run the
        // other way: under a parent at angle 0 with scale (-1, 1), a local 30 shows as -30.
        bool mirrored = (p.a * p.d - p.b * p.c) < 0;
        worldAngle_ = parent_->worldAngle_ + (mirrored ? -localAngle_ : localAngle_);
        worldZ_ = parent_->worldZ_ + localPosition_.z;
        Vector3 ps = parent_->lossyScale_;
        lossyScale_ = {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
    } else {
        world_ = local;
        worldAngle_ = localAngle_;
        worldZ_ = localPosition_.z;
        lossyScale_ = localScale_;
    }
    dirty_ = false;
}

const Transform::Matrix& Transform::worldMatrix() const {
    if (dirty_) {
        if (parent_) parent_->worldMatrix();
        Recompute();
    }
    return world_;
}

Vector3 Transform::position() const {
    const Matrix& m = worldMatrix();
    return {m.tx, m.ty, worldZ_};
}

void Transform::SetPosition(Vector3 p) {
    if (parent_) {
        Vector3 local = parent_->InverseTransformPoint(p);
        // Depth is taken from the parent's position and not from local.z, so it survives a parent
        // flattened by a zero scale, for which InverseTransformPoint() returns all zeros.
        localPosition_ = {local.x, local.y, p.z - parent_->position().z};
    } else {
        localPosition_ = p;
    }
    Changed();
}

float Transform::eulerZ() const {
    worldMatrix();
    return worldAngle_;
}

void Transform::SetEulerZ(float degrees) {
    if (parent_) {
        const Matrix& p = parent_->worldMatrix();
        // The inverse of the angle step in Recompute(): under a mirrored parent at 90, asking for
        // 60 gives rel = -30 and stores 30, which reads back as 90 - 30 = 60.
        bool mirrored = (p.a * p.d - p.b * p.c) < 0;
        float rel = degrees - parent_->eulerZ();
        localAngle_ = mirrored ? -rel : rel;
    } else {
        localAngle_ = degrees;
    }
    Changed();
}

Quaternion Transform::rotation() const { return Quaternion::FromAngle(WrapAngle(eulerZ())); }

Vector3 Transform::lossyScale() const {
    worldMatrix();
    return lossyScale_;
}

void Transform::Translate(Vector3 delta, Space space) {
    if (space == Space::World) {
        Vector3 p = position();
        SetPosition({p.x + delta.x, p.y + delta.y, p.z + delta.z});
    } else {
        // Self space follows the object's rotation but not its scale: a delta of 1 moves one world
        // unit even when the object is scaled by 2.
        Vector2 d = TransformDirection({delta.x, delta.y});
        Vector3 p = position();
        SetPosition({p.x + d.x, p.y + d.y, p.z + delta.z});
    }
}

// The sum is not wrapped, so 350 plus 20 is stored as 370; only rotation() folds it.
void Transform::Rotate(float degrees) { SetLocalEulerZ(localAngle_ + degrees); }

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Matrix& m = worldMatrix();
    return {m.a * local.x + m.c * local.y + m.tx, m.b * local.x + m.d * local.y + m.ty, worldZ_ + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Matrix& m = worldMatrix();
    float det = m.a * m.d - m.b * m.c;
    // A zero scale on either axis leaves no inverse, so the answer is the zero vector.
    if (det == 0) return {};
    float x = world.x - m.tx, y = world.y - m.ty;
    return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det, world.z - worldZ_};
}

Vector2 Transform::TransformDirection(Vector2 localDir) const {
    float rad = eulerZ() * kDeg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * localDir.x - sn * localDir.y, sn * localDir.x + cs * localDir.y};
}

Vector2 Transform::TransformVector(Vector2 v) const {
    const Matrix& m = worldMatrix();
    return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y};
}

void Transform::MarkDirty() {
    // A clean transform always has clean ancestors (reading one recomputes its parents first),
    // so below a dirty transform everything is dirty already.
    if (dirty_) return;
    dirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::Changed() {
    MarkDirty();
    gameObject_->NotifyTransformMoved();
}

// Writes x, y and the angle only; the stored depth stays, and the 0 passed for z is not used.
// Ending in MarkDirty() instead of Changed() lets children follow without a call to
// NotifyTransformMoved().
void Transform::SetWorldPoseFromPhysics(Vector2 p, float degrees) {
    if (parent_) {
        Vector3 local = parent_->InverseTransformPoint({p.x, p.y, 0});
        localPosition_.x = local.x;
        localPosition_.y = local.y;
        const Matrix& pm = parent_->worldMatrix();
        bool mirrored = (pm.a * pm.d - pm.b * pm.c) < 0;
        float rel = degrees - parent_->eulerZ();
        localAngle_ = mirrored ? -rel : rel;
    } else {
        localPosition_.x = p.x;
        localPosition_.y = p.y;
        localAngle_ = degrees;
    }
    MarkDirty();
}

} // namespace vf
