/*
 * Checks how an audio source keeps time by stepping whole frames and reading isPlaying and time
 * between them. The fixture builds a one-second clip and a source holding it, so with 0.1 s frames
 * and pitch 1 the tenth frame ends the sound. The tests then vary pitch, looping, pausing, clip
 * changes, activation and one-shots around that count. Frames sets the pace: nothing moves until
 * it or Step is called, so checks between two calls see the same instant.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio_play_log.h"
#include "engine/audio/audio_types.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    // The source goes onto an active object and gets its clip only afterwards. Although
    // playOnAwake defaults to true, it has no clip when it is enabled, so each test starts with a
    // silent source. Clearing the captured messages lets tests count warnings from zero.
    void SetUp() override {
        RegisterAudioTypes();
        Debug::ClearCaptured();
        clip = AudioClip::Create("hit", 1.0f);
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->set_clip(clip);
    }

    // Frames of dt seconds of real time.
    static void Frames(int n, double dt = 0.1) {
        // Frame times are summed floating-point values, so positions after several frames are
        // compared with a tolerance.
        for (int i = 0; i < n; ++i) Step(dt);
    }

    Ref<AudioClip> clip;
    Ref<AudioSource> source;
};

// Each frame adds 0.1 x |pitch| to the position. At pitch 2, four frames reach 0.8 and the fifth
// reaches 1.0, the end; at pitch 0.5, nineteen frames reach 0.95 and the twentieth ends it. The
// time scale must not alter these counts.
TEST_F(AudioSourceTest, SoundEndsAfterClipLengthOnUnscaledTimeTimesAbsolutePitch) {
    struct Case {
        float pitch;
        float timeScale;
        int framesStillPlaying;  // frames of 0.1 s after which it still plays; one more ends it
    };
    const Case cases[] = {
        {1.0f, 1.0f, 9},  {1.0f, 0.0f, 9},   // a paused game does not hold sounds
        {1.0f, 3.0f, 9},                     // nor does a fast one speed them up
        {2.0f, 1.0f, 4},  {-2.0f, 1.0f, 4},  // reversed plays at the same speed
        {0.5f, 1.0f, 19},
    };
    // One source serves all the cases. That works because each case runs its sound to the end,
    // which puts the position back to 0 for the next Play.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " time scale " << c.timeScale);
        Time::set_timeScale(c.timeScale);
        source->set_pitch(c.pitch);
        Step(0.1);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        EXPECT_FLOAT_EQ(source->time(), 0.0f);
        Frames(c.framesStillPlaying);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_NEAR(source->time(), 0.1 * c.framesStillPlaying * std::abs(c.pitch), 1e-4);
        Frames(1);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_FLOAT_EQ(source->time(), 0.0f) << "a finished sound is back at the start";
    }
}

TEST_F(AudioSourceTest, PitchChangeMidSoundKeepsThePositionReached) {
    source->Play();
    Frames(4);  // 0.4 s in
    // The 0.4 s already played must not be rescaled by the new pitch. From here each frame adds
    // 0.25: 0.65, 0.9, then 1.15, which is past the end.
    source->set_pitch(2.5f);
    EXPECT_NEAR(source->time(), 0.4, 1e-4);
    Frames(1);
    EXPECT_NEAR(source->time(), 0.65, 1e-4);
    Frames(1);
    EXPECT_NEAR(source->time(), 0.9, 1e-4);
    Frames(1);
    EXPECT_FALSE(source->isPlaying());

    source->set_pitch(std::numeric_limits<float>::quiet_NaN());
    source->Play();
    // Three seconds of frames is three times the clip's length, so a position that still advanced
    // would have ended the sound.
    Frames(30);
    EXPECT_TRUE(source->isPlaying()) << "a non-finite pitch holds the sound still";
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopingWrapsAndSwitchingItOffFinishesTheRound) {
    source->set_loop(true);
    source->Play();
    // 2.5 s is two full rounds plus 0.5 s, and time reports only the part within the current
    // round.
    Frames(25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5, 1e-4);
    // The total played is already beyond one clip length, so the sound must be carried over as 0.5
    // s into its last round. Four frames bring it to 0.9 and the fifth ends it.
    source->set_loop(false);
    EXPECT_NEAR(source->time(), 0.5, 1e-4);
    Frames(4);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    source->set_loop(true);
    EXPECT_FALSE(source->isPlaying()) << "a finished sound does not come back";
}

TEST_F(AudioSourceTest, PauseHoldsStopResetsPlayRestarts) {
    source->Play();
    Frames(3);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Two seconds of pause is twice the clip's length, yet the position stays at 0.3 and the sound
    // can still resume.
    Frames(20);
    EXPECT_NEAR(source->time(), 0.3, 1e-4);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    Frames(2);
    EXPECT_NEAR(source->time(), 0.5, 1e-4);

    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f) << "Play restarts a playing sound";
    Frames(2);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);

    // With the source stopped this sets the next starting point. From 0.75, two frames reach 0.95
    // and the third passes the end at 1.05.
    source->set_time(0.75f);
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    source->Play();
    Frames(2);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying()) << "started from the time set while stopped";
    source->set_time(5.0f);
    EXPECT_FLOAT_EQ(source->time(), 1.0f) << "clamped to the clip";
    source->set_time(-1.0f);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, SourcesThatCannotPlayStaySilent) {
    Ref<AudioSource> empty = GameObject::Create("empty")->AddComponent<AudioSource>();
    empty->Play();
    EXPECT_FALSE(empty->isPlaying()) << "no clip";

    source->set_enabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    // The count covers both refused calls above, so only one of them may log a warning.
    EXPECT_EQ(Debug::CapturedMessages(LogType::Warning).size(), 1u);

    source->set_enabled(true);
    // Enabling the source on the line before may start it through playOnAwake. Turning that off
    // here keeps the later reactivation from starting a new sound, so the last check shows that
    // the old one does not return.
    source->set_playOnAwake(false);
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying()) << "deactivation stops the sound";
    source->gameObject()->SetActive(true);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->set_clip(AudioClip::Create("other", 1.0f));
    EXPECT_FALSE(source->isPlaying()) << "another clip stops the sound";
    source->Play();
    source->set_clip(source->clip());
    EXPECT_TRUE(source->isPlaying()) << "the same clip again changes nothing";

    Ref<AudioClip> doomed = AudioClip::Create("doomed", 1.0f);
    source->set_clip(doomed);
    source->Play();
    // No frame runs between the destruction and the check, so the ended sound must show at the
    // next read.
    Object::DestroyImmediate(doomed.Get());
    EXPECT_FALSE(source->isPlaying()) << "a destroyed clip ends the sound";
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
    Ref<GameObject> go = GameObject::Create("auto");
    // The object stays inactive while the components are added and set up, so the clip and
    // playOnAwake are in place when SetActive(true) enables both sources.
    go->SetActive(false);
    Ref<AudioSource> autoPlay = go->AddComponent<AudioSource>();
    autoPlay->set_clip(clip);
    Ref<AudioSource> manual = go->AddComponent<AudioSource>();
    manual->set_clip(clip);
    manual->set_playOnAwake(false);
    go->SetActive(true);
    EXPECT_TRUE(autoPlay->isPlaying());
    EXPECT_FALSE(manual->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAndAreLogged) {
    AudioPlayLog::Clear();
    Ref<AudioClip> longShot = AudioClip::Create("long", 2.0f);
    source->set_volume(0.5f);
    source->Play();
    source->PlayOneShot(longShot, 0.5f);
    EXPECT_EQ(source->clip(), clip);
    // At 1.5 s the one-second clip is over and time reads 0, while the two-second one-shot keeps
    // isPlaying true. Five more frames take it to 2.0 and end it.
    Frames(15);
    EXPECT_TRUE(source->isPlaying()) << "the clip has ended, the one-shot has not";
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    Frames(5);
    EXPECT_FALSE(source->isPlaying());

    const auto& log = AudioPlayLog::Records();
    // An assertion that leaves the test on failure, because the lines below index both records.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].clip, clip);
    EXPECT_FALSE(log[0].oneShot);
    EXPECT_FLOAT_EQ(log[0].volume, 0.5f);
    EXPECT_EQ(log[1].clip, longShot);
    EXPECT_TRUE(log[1].oneShot);
    // Source volume 0.5 x volumeScale 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(log[1].volume, 0.25f);
    EXPECT_EQ(log[1].source, source);
    EXPECT_EQ(log[1].frame, log[0].frame);

    source->PlayOneShot(longShot);
    source->Stop();
    EXPECT_FALSE(source->isPlaying()) << "Stop ends one-shots too";
}

TEST_F(AudioSourceTest, EverySettingIsAWritableProperty) {
    const Type* type = TypeOf<AudioSource>();
    for (const char* name : {"clip", "volume", "pitch", "loop", "mute", "playOnAwake",
                             "outputAudioMixerGroup", "spatialBlend", "priority", "time"}) {
        const PropertyInfo* found = nullptr;
        for (const PropertyInfo* p : type->Properties())
            if (p->Name() == name) found = p;
        // Leaves the test when a name is not found, since the next line dereferences the pointer.
        ASSERT_NE(found, nullptr) << name;
        EXPECT_TRUE(found->CanRead() && found->CanWrite()) << name;
    }
}

// Zero is a valid length. NaN needs its own case because it compares false with every number, so a
// plain "below zero" test would let it through.
TEST(AudioClipTest, LengthMustBeFiniteAndNotNegative) {
    EXPECT_FLOAT_EQ(AudioClip::Create("c", 2.5f)->length(), 2.5f);
    EXPECT_EQ(AudioClip::Create("c", 2.5f)->name(), "c");
    EXPECT_NO_THROW(AudioClip::Create("silence", 0.0f));
    EXPECT_THROW(AudioClip::Create("c", -1.0f), ArgumentOutOfRangeException);
    EXPECT_THROW(AudioClip::Create("c", std::numeric_limits<float>::infinity()), ArgumentOutOfRangeException);
    EXPECT_THROW(AudioClip::Create("c", std::numeric_limits<float>::quiet_NaN()),
                 ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Engine
