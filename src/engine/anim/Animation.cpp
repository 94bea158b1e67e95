/*
 * Plays one clip at a time on a game object. Play or Sample picks the current clip and its time,
 * Update moves that time by the clip's own speed, and ApplyPose writes the result to the object.
 * The current clip is held as an index into mClips, which stays valid because clips are replaced
 * or appended here, not removed.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    const int existing = IndexOf(clip->name);
    // A clip of the same name is swapped in place, so its index and its set speed are kept.
    if (existing >= 0)
        mClips[static_cast<std::size_t>(existing)].clip = std::move(clip);
    else
        mClips.push_back({std::move(clip), 1.f});
}

int Animation::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < mClips.size(); ++i)
        if (mClips[i].clip->name == name) return static_cast<int>(i);
    return -1;
}

// An empty name means the default clip, or the first one if no default is set. Having no clips at
// all gives -1 without a warning; an unknown name gives -1 with one.
int Animation::Resolve(std::string_view name) const {
    if (name.empty()) {
        if (defaultClip.empty()) return mClips.empty() ? -1 : 0;
        name = defaultClip;
    }
    const int index = IndexOf(name);
    if (index < 0)
        Log::Warning("Animation on '" + gameObject().name + "' has no clip '" + std::string(name) + "'");
    return index;
}

std::string_view Animation::DefaultClipName() const {
    if (!defaultClip.empty()) return defaultClip;
    return mClips.empty() ? std::string_view{} : std::string_view(mClips.front().clip->name);
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : mClips[static_cast<std::size_t>(index)].clip.get();
}

const AnimationClip* Animation::currentClip() const {
    return mCurrent < 0 ? nullptr : mClips[static_cast<std::size_t>(mCurrent)].clip.get();
}

bool Animation::Play(std::string_view name) {
    const int index = Resolve(name);
    if (index < 0) return false;
    mCurrent = index;
    const ClipState& state = mClips[static_cast<std::size_t>(index)];
    // A clip running backwards starts from its end. The pose is applied at once, so the object
    // does not show its old pose until the next Update.
    mTime = state.speed < 0.f ? state.clip->length : 0.f;
    mPlaying = true;
    ApplyPose();
    return true;
}

void Animation::Stop() {
    mPlaying = false;
}

// Goes to time 0 even for a backwards clip, and leaves the playing state as it is.
void Animation::Rewind() {
    if (mCurrent < 0) return;
    mTime = 0.f;
    ApplyPose();
}

bool Animation::Sample(std::string_view name, float time) {
    const int index = Resolve(name);
    if (index < 0) return false;
    mCurrent = index;
    const float length = mClips[static_cast<std::size_t>(index)].clip->length;
    // Any negative time stands for the end of the clip; times past the end are held there.
    mTime = time < 0.f ? length : std::min(time, length);
    mPlaying = false;
    ApplyPose();
    return true;
}

bool Animation::SetSpeed(std::string_view name, float speed) {
    // Looks up the exact name, so here an empty one does not mean the default clip.
    const int index = IndexOf(name);
    if (index < 0) return false;
    mClips[static_cast<std::size_t>(index)].speed = speed;
    return true;
}

float Animation::GetSpeed(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? 0.f : mClips[static_cast<std::size_t>(index)].speed;
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationClip* clip = currentClip();
    return mPlaying && clip && clip->name == name;
}

void Animation::Update() {
    if (!mPlaying || mCurrent < 0) return;
    const ClipState& state = mClips[static_cast<std::size_t>(mCurrent)];
    const float length = state.clip->length;
    mTime += Time::DeltaTime() * state.speed;
    bool finished = false;
    if (state.clip->loop && length > 0.f) {
        // fmod keeps the sign, so a backwards loop needs the length added: with length 2, a time
        // of -0.5 becomes 1.5. The length check above avoids a division by zero; a loop of zero
        // length ends like a single run.
        mTime = std::fmod(mTime, length);
        if (mTime < 0.f) mTime += length;
    } else if (state.speed > 0.f && mTime >= length) {
        mTime = length;
        finished = true;
    } else if (state.speed < 0.f && mTime <= 0.f) {
        mTime = 0.f;
        finished = true;
    }
    // The last pose is applied before playing stops, so a finished clip rests exactly on its end.
    ApplyPose();
    if (finished) mPlaying = false;
}

void Animation::ApplyPose() {
    const AnimationClip* clip = currentClip();
    if (!clip) return;
    const std::string_view missing = clip->Apply(gameObject(), mTime, mAlphaSetter);
    // One warning per component, whichever clip caused it; otherwise a missing path would log on
    // every frame.
    if (!missing.empty() && !mWarnedMissingPath) {
        mWarnedMissingPath = true;
        Log::Warning("Animation clip '" + clip->name + "' on '" + gameObject().name + "' finds no '" +
                     std::string(missing) + "'");
    }
}

}  // namespace engine
