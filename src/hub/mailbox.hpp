#pragma once

#include <span>

#include "hub/grants.hpp"

namespace hub {

/// From this sword on, the sword mail adds nothing.
inline constexpr int kSwordMailLimit = 18;

/// A gift that waits in the mailbox until it is claimed.
struct Letter {
    std::string_view claim;  ///< the name of its operation
    Saved<int>& flag;        ///< 1 while it waits, then 0
    Grant content;

    bool waiting() const { return flag == 1; }
    /// Whether a claim would add its content.
    bool pays() const;
};

std::span<const Letter> letters();
bool anyLetterWaiting();

/// The mailbox and the button that opens it, which goes with the last letter.
class mail final : public Script {
public:
    struct Row {
        Object& 버튼;
        Template popup;
    };
    struct Wiring {
        Object &메일함버튼, &메일함;
        std::vector<Row> rows;  ///< one for each letter, in their order
    };
    explicit mail(Wiring wiring) : w_(std::move(wiring)) {}
    void onFrame() override;

    void 멜일함열기() { w_.메일함.show(); }
    void 멜일함닫기() { w_.메일함.hide(); }
    void claim(std::size_t index);
    /// Claims every letter that still waits, and closes the mailbox.
    void 메일받기();

private:
    Wiring w_;
};

/// Removes a letter's popup.
class mailtext final : public 골드보상text {
public:
    mailtext() { DestroyTime = 1.2F; }
};

}  // namespace hub
