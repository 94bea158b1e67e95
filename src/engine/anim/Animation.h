#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays named clips on its object and the objects below it, on scaled game time. One clip plays
/// at a time; each clip has its own playback speed (1 by default).
///
/// Alpha curves need something that has an alpha: set an AlphaSetter (the UI layer hands one that
/// writes its canvas groups); without one those curves are ignored.
class Animation : public Component {
public:
    /// Adds a clip, replacing one of the same name.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    const AnimationClip* GetClip(std::string_view name) const;
    /// Clip that Play() without a name plays; empty means the first clip added.
    std::string defaultClip;
    /// Name Play() without a name would play; empty when there are no clips.
    std::string_view DefaultClipName() const;

    /// Plays the clip from its start (its end for a negative speed), applying that pose at once;
    /// a playing clip restarts. An empty name plays the default clip. False (and a log line) when
    /// the clip does not exist.
    bool Play(std::string_view name = {});
    /// Stops where it is; the pose stays.
    void Stop();
    /// Moves the current clip back to its start and applies that pose; playing continues.
    void Rewind();
    /// Applies the pose of `name` at `time` seconds once and stops; a negative time (-1) is the
    /// clip's end.
    bool Sample(std::string_view name, float time);

    /// Playback speed of a clip, kept across plays; false when the clip does not exist.
    bool SetSpeed(std::string_view name, float speed);
    float GetSpeed(std::string_view name) const;

    bool IsPlaying() const { return mPlaying; }
    bool IsPlaying(std::string_view name) const;
    /// The clip last played or sampled, or nullptr.
    const AnimationClip* currentClip() const;
    /// Seconds into the current clip.
    float time() const { return mTime; }

    void SetAlphaSetter(AlphaSetter setter) { mAlphaSetter = std::move(setter); }

    void Update() override;

private:
    struct ClipState {
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.f;
    };
    int IndexOf(std::string_view name) const;
    /// Index of `name` (or the default clip when empty); -1 and a log line when absent.
    int Resolve(std::string_view name) const;
    void ApplyPose();

    std::vector<ClipState> mClips;
    int mCurrent = -1;
    float mTime = 0.f;
    bool mPlaying = false;
    bool mWarnedMissingPath = false;
    AlphaSetter mAlphaSetter;
};

}  // namespace engine
