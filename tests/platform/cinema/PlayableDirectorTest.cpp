// The cutscene player through the frame loop: when signals are called (a table of
// timings: their times, long frames, stops, restarts, ends, an empty timeline), poses
// between keys and from bound points, the camera switch, activation clips, what a
// badly bound director says, and a director set up by a scene file.
#include "platform/cinema/CutsceneCameraSwitch.h"
#include "platform/cinema/PlayableDirector.h"
#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <memory>

using namespace platform;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

// What the signals and events called, in order, each with the frame it came in.
std::vector<std::string>& Calls() {
    // Built on the first call and kept until the process ends, so entries from one test would
    // still be there in the next. The fixture's constructor clears it for that reason.
    static std::vector<std::string> calls;
    return calls;
}

// The receiving end of the signals and events. Hit notes the frame, so it shows when a call came;
// Count leaves the frame out and shows which int arrived after conversion.
class SignalProbe : public Behaviour {
public:
    void Hit(std::string label) { Calls().push_back(label + "@" + std::to_string(Time::frameCount())); }
    void Count(int n) { Calls().push_back("count " + std::to_string(n)); }
};

}  // namespace

// Makes the two methods callable by name. A signal holds only the text "Hit" or "Count", and a
// name that is not registered on the bound object is reported and left out, as the "Vanish" signal
// below shows.
VELMOOR_COMPONENT(SignalProbe, Behaviour) {
    type.Operation("Hit", &SignalProbe::Hit).Operation("Count", &SignalProbe::Count);
}

namespace {

class DirectorTest : public velmoor_test::EngineTest {
protected:
    DirectorTest() { Calls().clear(); }

    // A director on its own object, playing `timeline`; its events write "end" and "stopped".
    PlayableDirector* MakeDirector(TimelineAsset* timeline, DirectorWrapMode wrap = DirectorWrapMode::Hold) {
        // The director is bound to nothing yet and is not playing. Tests set bindings and tracks
        // first and then call Play themselves. The default wrap, Hold, leaves it in the Playing
        // state after the end.
        auto* director = GameObject::Create("Director")->AddComponent<PlayableDirector>();
        director->playableAsset = timeline;
        director->wrapMode = wrap;
        // The frame number is read when the event fires, not when the listener is added, so
        // "end@60" means the end was reached in frame 60.
        director->endReached.AddListener(
            [] { Calls().push_back("end@" + std::to_string(Time::frameCount())); });
        director->stopped.AddListener(
            [] { Calls().push_back("stopped@" + std::to_string(Time::frameCount())); });
        return director;
    }
    TimelineAsset* NewTimeline(float duration) {
        // The counter makes the asset names unique within a test. It belongs to the fixture
        // object, which is new for each test, so the first timeline is "test/timeline1" every
        // time; the expected warnings quote that name.
        auto* t = static_cast<TimelineAsset*>(
            AssetDatabase::Add("test/timeline" + std::to_string(++made_), std::make_unique<TimelineAsset>()));
        t->duration = duration;
        return t;
    }
    static TimelineTrack& AddTrack(TimelineAsset* t, std::string name, TimelineTrackKind kind) {
        // Returns a reference to the element just appended. The tests finish filling a track
        // before they add the next, or go through tracks[i], so no reference is used after an
        // append that could have moved the elements.
        TimelineTrack& track = t->tracks.emplace_back();
        track.name = std::move(name);
        track.kind = kind;
        return track;
    }
    // A signal track bound to a new probe object of the same name.
    TimelineTrack& AddProbeTrack(TimelineAsset* t, PlayableDirector* director, const std::string& name) {
        auto* probe = GameObject::Create(name);
        probe->AddComponent<SignalProbe>();
        // The binding is stored under the same text as the track's name, which is how the director
        // pairs a track with its object.
        director->SetBinding(name, probe);
        return AddTrack(t, name, TimelineTrackKind::Signal);
    }
    // Without an argument the signal carries an empty Value, as the "Stop" and "Play" signals do,
    // since those operations take none.
    static void Signal(TimelineTrack& track, float time, std::string call, Value arg = {}) {
        track.signals.push_back({time, std::move(call), std::move(arg)});
    }

private:
    int made_ = 0;
};

// One row of the timing table. Signals go to the probe tracks "One" and "Two" (a
// label each) or to the director itself ("Self": Stop or Play); the director plays
// before the first frame, and may be stopped after a number of frames.
struct SignalAt {
    const char* track;
    float time;
    const char* label;  // for "Self": the operation
};
// The frames field is the total for the row, including those before the stop: 90 frames with
// stopAfter 30 run 30, stop, and then run 60 more to show that nothing else is called.
struct TimingCase {
    const char* name;
    float duration;
    DirectorWrapMode wrap;
    std::vector<SignalAt> signals;
    double frameTime;
    int frames;
    int stopAfter;  // frames before Stop(); -1: never
    std::vector<std::string> calls;
    PlayState finalState;
};

class SignalTiming : public DirectorTest, public ::testing::WithParamInterface<TimingCase> {};

// At 1/60 s a signal at 0.25 s falls in frame 15. With 0.3 s frames, the first covers 0.05, 0.1,
// 0.2 and 0.3 s together, and 0.9 s is reached in frame 3. In the restart row, Play at 0.75 s
// (frame 45) calls the signal at zero again at once, and the one at 0.5 s follows in frame 75.
// That row runs 89 frames because the next restart would come in frame 90.
TEST_P(SignalTiming, EachSignalIsCalledOnceAtItsFrame) {
    const TimingCase& c = GetParam();
    TimelineAsset* timeline = NewTimeline(c.duration);
    PlayableDirector* director = MakeDirector(timeline, c.wrap);
    // Binds the director's own object, so a signal can call Stop or Play on the very director that
    // is working through its signals.
    director->SetBinding("Self", director->gameObject());
    // The order of these three tracks matters: the loop below reaches them by index, 0 for "Self",
    // 1 for "One" and 2 for "Two".
    AddTrack(timeline, "Self", TimelineTrackKind::Signal);
    AddProbeTrack(timeline, director, "One");
    AddProbeTrack(timeline, director, "Two");
    for (const SignalAt& s : c.signals) {
        // Copied into a std::string so that == compares the text; comparing two const char
        // pointers would compare addresses.
        const std::string track = s.track;
        if (track == "Self")
            Signal(timeline->tracks[0], s.time, s.label);
        else
            Signal(timeline->tracks[track == "One" ? 1 : 2], s.time, "Hit", std::string(s.label));
    }

    // Played before any frame has run, so a signal at time 0 is called inside Play and is recorded
    // with frame 0.
    director->Play();
    if (c.stopAfter >= 0) {
        Frames(c.stopAfter, c.frameTime);
        director->Stop();
        Frames(c.frames - c.stopAfter, c.frameTime);
    } else {
        Frames(c.frames, c.frameTime);
    }
    // Compares the whole list in order, so an extra, missing or repeated call fails as surely as a
    // late one.
    EXPECT_THAT(Calls(), ElementsAreArray(c.calls));
    EXPECT_EQ(director->state(), c.finalState);
}

// Frames of 1/60 s: the frame that takes the clock to or past a signal's time calls it.
INSTANTIATE_TEST_SUITE_P(
    Table, SignalTiming,
    ::testing::Values(
        TimingCase{
            "AtTheirTimes",
            1.0f,
            DirectorWrapMode::Hold,
            {{"One", 0.0f, "start"}, {"Two", 0.25f, "quarter"}, {"One", 0.5f, "half"}, {"Two", 1.0f, "last"}},
            1.0 / 60,
            90,
            -1,
            {"start@0", "quarter@15", "half@30", "last@60", "end@60"},
            PlayState::Playing},
        TimingCase{"ALongFrameCallsEveryOneItPassesInTimeOrder",
                   2.0f,
                   DirectorWrapMode::Hold,
                   {{"Two", 0.1f, "b"},
                    {"One", 0.05f, "a"},
                    {"One", 0.2f, "c"},
                    {"Two", 0.3f, "d"},
                    {"One", 0.9f, "e"}},
                   0.3,
                   4,
                   -1,
                   {"a@1", "b@1", "c@1", "d@1", "e@3"},
                   PlayState::Playing},
        TimingCase{"AStopBeforeTheEndCallsNothingLaterAndNoEnd",
                   1.0f,
                   DirectorWrapMode::Hold,
                   {{"One", 0.25f, "early"}, {"Two", 0.75f, "late"}, {"One", 1.0f, "last"}},
                   1.0 / 60,
                   90,
                   30,
                   {"early@15", "stopped@30"},
                   PlayState::Stopped},
        TimingCase{"WrapNoneStopsAtTheEnd",
                   0.5f,
                   DirectorWrapMode::None,
                   {{"One", 0.5f, "last"}},
                   1.0 / 60,
                   60,
                   -1,
                   {"last@30", "end@30", "stopped@30"},
                   PlayState::Stopped},
        TimingCase{"AZeroLengthTimelineCallsItsSignalsAtPlayAndEndsOnTheNextFrame",
                   0.0f,
                   DirectorWrapMode::None,
                   {{"One", 0.0f, "only"}},
                   1.0 / 60,
                   5,
                   -1,
                   {"only@0", "end@1", "stopped@1"},
                   PlayState::Stopped},
        TimingCase{"ASignalThatStopsTheDirectorDropsTheRestOfItsFrame",
                   1.0f,
                   DirectorWrapMode::Hold,
                   {{"One", 0.49f, "before"},
                    {"Self", 0.5f, "Stop"},
                    {"Two", 0.5f, "after"},
                    {"Two", 0.8f, "later"}},
                   1.0 / 60,
                   90,
                   -1,
                   {"before@30", "stopped@30"},
                   PlayState::Stopped},
        TimingCase{"ASignalThatRestartsItCallsTheEarlierSignalsAgain",
                   1.0f,
                   DirectorWrapMode::Hold,
                   {{"One", 0.0f, "zero"}, {"Two", 0.5f, "half"}, {"Self", 0.75f, "Play"}},
                   1.0 / 60,
                   89,
                   -1,
                   {"zero@0", "half@30", "zero@45", "half@75"},
                   PlayState::Playing}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DirectorTest, APausedGameHoldsTheCutsceneAndAStoppedOneStaysStopped) {
    TimelineAsset* timeline = NewTimeline(1.0f);
    PlayableDirector* director = MakeDirector(timeline);
    Signal(AddProbeTrack(timeline, director, "One"), 0.5f, "Hit", std::string("half"));
    director->Play();
    Frames(15);
    // With a time scale of 0 frames still pass and are counted, but the director's clock stands
    // still. It stays at the 0.25 s reached after 15 frames.
    Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_NEAR(director->time(), 0.25, 1e-6);
    EXPECT_TRUE(Calls().empty());
    Time::SetTimeScale(1.0f);
    Frames(15);
    // 15 frames, 60 paused and 15 more make frame 90, though the timeline itself is only at 0.5 s.
    EXPECT_THAT(Calls(), ElementsAre("half@90"));

    director->Stop();
    // A second Stop on a stopped director must not raise the event again. The first one also puts
    // the time back to 0, checked at the end.
    director->Stop();
    Frames(60);
    EXPECT_THAT(Calls(), ElementsAre("half@90", "stopped@90")) << "one stop, nothing after it";
    EXPECT_EQ(director->time(), 0.0);
}

TEST_F(DirectorTest, APoseTrackMovesAndTurnsBetweenKeysAndHoldsBeforeAndAfter) {
    TimelineAsset* timeline = NewTimeline(4.0f);
    TimelineTrack& track = AddTrack(timeline, "Mover", TimelineTrackKind::Pose);
    // Set by hand because the keys are built in code. The flag decides whether the keys' rotations
    // are applied at all.
    track.turns = true;
    track.keys = {{1.0f, Vec3(0, 0, 0), Rotation::Euler(0, 0, 0), ""},
                  {3.0f, Vec3(4, 2, 0), Rotation::Euler(0, 90, 0), ""}};
    PlayableDirector* director = MakeDirector(timeline);
    GameObject* mover = GameObject::Create("Mover");
    // A place that no key mentions, so the next check can tell that Play itself has set the pose
    // without waiting for a frame.
    mover->transform()->SetPosition(Vec3(9, 9, 9));
    director->SetBinding("Mover", mover);

    director->Play();
    EXPECT_EQ(mover->transform()->position(), Vec3(0, 0, 0)) << "before the first key: its pose, at once";
    // Two seconds is halfway between the keys at 1 s and 3 s, which gives x = 2, y = 1 and a turn
    // of 45 degrees.
    Frames(120);  // 2 s
    EXPECT_NEAR(mover->transform()->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(mover->transform()->position().y, 1.0f, 1e-3f);
    EXPECT_NEAR(mover->transform()->eulerAngles().y, 45.0f, 0.05f);
    // 270 frames in total, or 4.5 s, which is past the last key at 3 s and the timeline's end at 4
    // s. In Hold mode the last pose remains.
    Frames(150);  // past the last key and the end
    EXPECT_NEAR(mover->transform()->position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(mover->transform()->eulerAngles().y, 90.0f, 0.01f);

    // Keys without rotations leave the object's own rotation alone.
    track.turns = false;
    // Neither key has a yaw of 30 degrees, so keeping it after another Play and a frame proves
    // that the rotation is left untouched while the position is still keyed.
    mover->transform()->SetEulerAngles(Vec3(0, 30, 0));
    director->Play();
    Frames(1);
    EXPECT_NEAR(mover->transform()->eulerAngles().y, 30.0f, 0.01f);
}

TEST_F(DirectorTest, AKeyOnABoundPointFollowsThatObjectAsItMoves) {
    TimelineAsset* timeline = NewTimeline(2.0f);
    TimelineTrack& track = AddTrack(timeline, "Mover", TimelineTrackKind::Pose);
    track.turns = true;
    // The second key names a point, "Mark", so its pose comes from the object bound under that
    // name. The zero position beside it is not used.
    track.keys = {{0.0f, Vec3(0), Rotation::identity(), ""}, {1.0f, Vec3(0), Rotation::identity(), "Mark"}};
    PlayableDirector* director = MakeDirector(timeline);
    GameObject* mover = GameObject::Create("Mover");
    GameObject* mark = GameObject::Create("Mark");
    mark->transform()->SetPositionAndRotation(Vec3(2, 0, 0), Rotation::Euler(0, 90, 0));
    director->SetBinding("Mover", mover);
    director->SetBinding("Mark", mark);

    director->Play();
    Frames(30);
    // At 0.5 s the mover is halfway from the origin to the mark at x = 2.
    EXPECT_NEAR(mover->transform()->position().x, 1.0f, 1e-3f);
    // Moved in the middle of play. The director must read the mark's pose again as it goes; one
    // taken at Play would send the mover to x = 2 instead.
    mark->transform()->SetPosition(Vec3(0, 0, 6));
    Frames(60);
    EXPECT_EQ(mover->transform()->position(), Vec3(0, 0, 6));
    EXPECT_NEAR(mover->transform()->eulerAngles().y, 90.0f, 0.01f);
    // The clock is at 1.5 s of 2 s, so the director is still playing and still has a key on the
    // object that is now gone.
    Destroy(mark);
    Frames(2);
    EXPECT_EQ(mover->transform()->position(), Vec3(0, 0, 6))
        << "a point that is gone leaves the object where it is";
}

TEST_F(DirectorTest, ACameraTrackMovesTheCameraOnlyWhileItsSwitchIsOn) {
    TimelineAsset* timeline = NewTimeline(2.0f);
    TimelineTrack& track = AddTrack(timeline, "Cam", TimelineTrackKind::Camera);
    // From 0 to 20 along z in 2 s makes 10 units a second, so z tells how far the clock has come.
    track.keys = {{0.0f, Vec3(0), Rotation::identity(), ""},
                  {2.0f, Vec3(0, 0, 20), Rotation::identity(), ""}};
    PlayableDirector* director = MakeDirector(timeline);
    GameObject* rig = GameObject::Create("Rig");
    auto* cutsceneHasIt = rig->AddComponent<CutsceneCameraSwitch>();
    // The switch sits on the parent and not on the camera itself, so the director has to look up
    // the hierarchy to find it.
    GameObject* camera = GameObject::Create("Camera", rig->transform());
    director->SetBinding("Cam", camera);

    cutsceneHasIt->SetEnabled(false);
    camera->transform()->SetPosition(Vec3(5, 0, 0));
    director->Play();
    Frames(30);
    EXPECT_EQ(camera->transform()->position(), Vec3(5, 0, 0)) << "play keeps the camera";
    cutsceneHasIt->SetEnabled(true);
    Frames(30);
    // z is 10 and not 5: the clock went on during the 30 frames with the switch off, and the
    // camera joins the track where it is by then, at 1 s.
    EXPECT_NEAR(camera->transform()->position().z, 10.0f, 1e-3f);
    EXPECT_NEAR(camera->transform()->position().x, 0.0f, 1e-4f);
    cutsceneHasIt->SetEnabled(false);
    camera->transform()->SetPosition(Vec3(-3, 0, 0));
    Frames(30);
    EXPECT_EQ(camera->transform()->position(), Vec3(-3, 0, 0));
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());

    // A camera with no switch anywhere above it is moved regardless, and the scene is told.
    GameObject* bare = GameObject::Create("Bare");
    // Binds the same name again, which replaces the rig's camera. Play then starts from 0, so 30
    // frames bring the new object to z = 5.
    director->SetBinding("Cam", bare);
    director->Play();
    Frames(30);
    EXPECT_NEAR(bare->transform()->position().z, 5.0f, 1e-3f);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "PlayableDirector:: camera track 'Cam' of 'test/timeline1' on 'Director' moves 'Bare', "
                     "which has no CutsceneCameraSwitch, whether or not a cutscene has the camera."));
}

TEST_F(DirectorTest, AnActivationTrackShowsItsObjectDuringItsClipsOnly) {
    TimelineAsset* timeline = NewTimeline(3.0f);
    AddTrack(timeline, "Ghost", TimelineTrackKind::Activation).clips = {{0.5f, 1.1f}, {2.0f, 3.0f}};
    PlayableDirector* director = MakeDirector(timeline);
    GameObject* ghost = GameObject::Create("Ghost");
    director->SetBinding("Ghost", ghost);
    director->Play();
    // Play applies the state at time 0 at once. No clip covers it, so the object is hidden before
    // the first frame.
    EXPECT_FALSE(ghost->activeSelf());
    std::vector<bool> seen;
    // Samples every 15 frames, a quarter of a second. The first clip shows at 0.5, 0.75 and 1.0 s
    // but not at 1.25 s; the second starts with the eighth sample, at 2.0 s. The last two samples
    // lie past the end at 3 s.
    for (int quarter = 1; quarter <= 14; ++quarter) {
        Frames(15);
        seen.push_back(ghost->activeSelf());
    }
    EXPECT_THAT(seen, ElementsAre(false, true, true, true, false, false, false, true, true, true, true, true,
                                  true, true))
        << "active from 0.5 to 1.1 s and from 2 s on, held at the end";
    director->Stop();
    EXPECT_TRUE(ghost->activeSelf()) << "a stop leaves things as they are";
}

TEST_F(DirectorTest, WhatCannotBeBoundIsLeftOutWithAWarningAndTheRestPlays) {
    TimelineAsset* timeline = NewTimeline(1.0f);
    PlayableDirector* director = MakeDirector(timeline);
    TimelineTrack& signals = AddProbeTrack(timeline, director, "One");
    Signal(signals, 0.1f, "Vanish");
    // A string where Count takes an int is refused, while the 3.0f on the next line is accepted
    // and arrives as the int 3.
    Signal(signals, 0.2f, "Count", std::string("three"));
    Signal(signals, 0.3f, "Count", 3.0f);
    Signal(signals, 0.4f, "Hit", std::string("fine"));
    AddTrack(timeline, "Nobody", TimelineTrackKind::Activation).clips = {{0.0f, 1.0f}};
    TimelineTrack& lost = AddTrack(timeline, "Lost", TimelineTrackKind::Pose);
    lost.keys = {{0.0f, Vec3(0), Rotation::identity(), "Nowhere"}};
    // The track's own object is bound; what is missing is "Nowhere", the point its key names.
    // "Nobody" above is the other case, a track with no object.
    director->SetBinding("Lost", GameObject::Create("Lost"));

    director->Play();
    Frames(30);
    EXPECT_THAT(Calls(), ElementsAre("count 3", "fine@24"));
    EXPECT_THAT(
        log.Messages(LogLevel::Warning),
        ElementsAre(HasSubstr("the signal 'Vanish' of track 'One' of 'test/timeline1' on 'Director' is left "
                              "out: 'One' has no such operation."),
                    HasSubstr("the signal 'Count' of track 'One' of 'test/timeline1' on 'Director' is left "
                              "out: 'Count' on 'One' takes an int, and the signal gives a string."),
                    HasSubstr("track 'Nobody' of 'test/timeline1' on 'Director' has no object bound to it"),
                    HasSubstr("track 'Lost' of 'test/timeline1' on 'Director' keys the pose of 'Nowhere', "
                              "which has no object bound to it")));

    // Empties the log so that the check below cannot be met by an earlier message.
    log.Clear();
    director->playableAsset = nullptr;
    director->Play();
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning, "PlayableDirector:: 'Director' has no timeline to play; set its playableAsset."));
}

TEST_F(DirectorTest, ASceneFileBindsTheTracksAndTheEndEventAndPlaysOnItsFirstFrame) {
    UseTempContent();
    content->Write("timelines/Short.json",
                   R"({"type": "TimelineAsset", "fields": {"duration": 0.5, "tracks": [
        {"name": "Door", "kind": "Pose", "keys": [{"time": 0, "position": [0, 0, 0]}, {"time": 0.5, "position": [1, 0, 0]}]},
        {"name": "Story", "kind": "Signal", "signals": [{"time": 0.25, "call": "Hit", "arg": "line"}]}]}})");
    // Bindings and events refer to objects by "id", while each binding's "name" is the track it
    // serves. With wrapMode "None" the end also stops the director, which is why "count 0" follows
    // "end" in the calls.
    content->Write("scenes/S.json", R"({"name": "S", "objects": [
        {"name": "Door", "id": "door"},
        {"name": "Teller", "id": "teller", "components": [{"type": "SignalProbe"}]},
        {"name": "Director", "components": [{"type": "PlayableDirector", "fields": {
            "playableAsset": "timelines/Short", "playOnStart": true, "wrapMode": "None",
            "bindings": [{"name": "Door", "target": "door"}, {"name": "Story", "target": "teller"}],
            "endReached": [{"target": "teller", "call": "Hit", "arg": "end"}],
            "stopped": [{"target": "teller", "call": "Count", "arg": 0}]}}]}]})");
    // An empty string means the scene was loaded; otherwise the text returned is shown in the
    // failure.
    ASSERT_EQ(SceneManager::LoadSceneNow("S"), "");
    Frames(40);
    // Started in the first frame, so each call comes a frame after its time.
    EXPECT_THAT(Calls(), ElementsAre("line@16", "end@31", "count 0"));
    // The pose at the last key is applied before the director stops, and stopping does not undo
    // it.
    EXPECT_EQ(GameObject::Find("Door")->transform()->position(), Vec3(1, 0, 0));
}

}  // namespace
