#pragma once

// How often the player gave a label in the invitation event.
class OrviDataInvitationLabel {
public:
    int ID = 0;
    int count = 0;
};
