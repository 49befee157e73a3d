#pragma once

namespace attacks::sequence {

// One step of a boss's attack program, advanced once per tick of its boss.
class ISequenceItem {
public:
    virtual ~ISequenceItem() = default;

    virtual void Update() = 0;
    virtual bool IsFinished() = 0;
    // Makes the step ready to run again; what that keeps differs per kind.
    virtual void Reset() = 0;
};

}  // namespace attacks::sequence
