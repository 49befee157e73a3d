#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/PicturePart.h"
#include "engine/sdl/SvgRaster.h"

namespace engine::sdl {

// SVG files rasterised one after another on a thread of its own, the smallest waiting first, so
// that the frame which first shows a picture does not wait for it. Pictures are asked for and taken back on the thread that
// draws; each carries the round (a scale of the atlas) it was asked in, so that the answers of a
// round given up can be told apart.
class RasterQueue {
public:
    struct Job {
        std::size_t index = 0;  // the asker's own number for the picture
        unsigned round = 0;
        std::filesystem::path file;
        int width = 0, height = 0;  // of the whole picture
        PicturePart part;           // what of it is drawn
    };
    struct Done {
        std::size_t index = 0;
        unsigned round = 0;
        SvgRaster::Surface surface{nullptr, nullptr};  // RGBA32; null when it failed, for `error`
        PicturePart part;  // what it holds of the picture: the part asked for, or all of it
        std::string error;
    };

    RasterQueue() = default;
    // Waits for the picture being drawn, if any; the rest are given up.
    ~RasterQueue();
    RasterQueue(const RasterQueue&) = delete;
    RasterQueue& operator=(const RasterQueue&) = delete;

    // Starts the thread once; false where none can run (a browser built without threads), and then
    // nothing may be asked.
    bool Start();
    void Ask(Job job);
    // The pictures finished since the last call, in the order they were finished.
    std::vector<Done> TakeDone();
    // Jobs asked and not taken back yet.
    std::size_t Outstanding() const;
    // Gives up the jobs not started yet of rounds before this one.
    void DropBefore(unsigned round);

    // Rasterises the file at the size; what Run does for each job, and what an atlas without the
    // thread does itself.
    static Done Draw(const Job& job);

private:
    void Run();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _waiting;
    std::vector<Done> _done;
    std::size_t _drawing = 0;
    bool _stopping = false;
    bool _started = false;
    std::thread _thread;
};

}  // namespace engine::sdl
