#pragma once

// A control that runs handlers it was given (its std::function members): it
// drops them all at once, so that none runs once whoever gave them is going.
class THandled {
public:
    virtual ~THandled() = default;
    virtual void dropHandlers() = 0;
};
