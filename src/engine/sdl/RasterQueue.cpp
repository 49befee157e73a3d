/*
 * Rasterises SVG files into RGBA surfaces on one worker thread. Jobs go into a waiting list, the
 * worker takes them out one by one, and finished results gather in a second list until the caller
 * collects them. One mutex guards both lists, the count of the job in progress and the stop flag,
 * while a condition variable wakes the worker.
 */
#include "engine/sdl/RasterQueue.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/SvgRoot.h"

namespace engine::sdl {

RasterQueue::~RasterQueue() {
    if (!_started) return;
    {
        std::lock_guard lock(_mutex);
        // The flag changes under the mutex that Run holds while testing it, so the wake-up cannot
        // fall between that test and the wait.
        _stopping = true;
        _waiting.clear();
    }
    _wake.notify_one();
    _thread.join();
}

bool RasterQueue::Start() {
    if (_started) return true;
    try {
        _thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        return false;
    }
    // Set only once the thread exists, because the destructor joins whenever this is true.
    _started = true;
    return true;
}

void RasterQueue::Ask(Job job) {
    {
        std::lock_guard lock(_mutex);
        _waiting.push_back(std::move(job));
    }
    _wake.notify_one();
}

std::vector<RasterQueue::Done> RasterQueue::TakeDone() {
    std::lock_guard lock(_mutex);
    return std::exchange(_done, {});
}

std::size_t RasterQueue::Outstanding() const {
    std::lock_guard lock(_mutex);
    // A job being drawn is in neither list, so it is counted on its own and the sum does not dip
    // while the worker is busy.
    return _waiting.size() + _drawing + _done.size();
}

void RasterQueue::DropBefore(unsigned round) {
    std::lock_guard lock(_mutex);
    // A job already drawing or finished still comes out of TakeDone, carrying its old round.
    std::erase_if(_waiting, [round](const Job& job) { return job.round < round; });
}

RasterQueue::Done RasterQueue::Draw(const Job& job) {
    Done done;
    done.surface = {nullptr, SDL_FreeSurface};
    done.index = job.index;
    done.round = job.round;
    std::ifstream file(job.file, std::ios::binary);
    if (!file) {
        done.error = "cannot read " + job.file.string();
        return done;
    }
    std::string svg{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A part is the picture with its view cut to it; a file whose view cannot be cut is drawn whole.
    std::optional<std::string> cut;
    if (!job.part.IsWhole())
        cut = SvgRoot::Cut(svg, job.part.left, job.part.top, job.part.right - job.part.left,
                           job.part.bottom - job.part.top);
    if (cut) {
        // Set only when the cut worked; otherwise the part keeps its default, the whole picture. A
        // picture 4000 pixels wide cut from 0.25 to 0.75 is rasterised 2000 wide.
        done.part = job.part;
        done.surface = SvgRaster::Rasterise(*cut, job.part.Width(job.width), job.part.Height(job.height));
    } else {
        done.surface = SvgRaster::Rasterise(svg, job.width, job.height);
    }
    // The pages take RGBA32; converted here, off the drawing thread.
    if (done.surface && done.surface->format->format != SDL_PIXELFORMAT_RGBA32)
        done.surface.reset(SDL_ConvertSurfaceFormat(done.surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // SDL keeps its error per thread: it is read here, where the loader failed.
    if (!done.surface) done.error = IMG_GetError();
    return done;
}

void RasterQueue::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_waiting.empty(); });
        if (_stopping) return;
        // The smallest first: a scene's figures come before its backdrop, which takes longest.
        auto smallest = std::min_element(_waiting.begin(), _waiting.end(), [](const Job& a, const Job& b) {
            return static_cast<long>(a.part.Width(a.width)) * a.part.Height(a.height) <
                   static_cast<long>(b.part.Width(b.width)) * b.part.Height(b.height);
        });
        Job job = std::move(*smallest);
        _waiting.erase(smallest);
        ++_drawing;
        // Drawing is the slow step, so the mutex is released and Ask and TakeDone need not wait
        // for it.
        lock.unlock();
        Done done = Draw(job);
        lock.lock();
        --_drawing;
        _done.push_back(std::move(done));
    }
}

}  // namespace engine::sdl
