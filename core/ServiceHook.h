#pragma once

// Called between the stages of every pass and inside every long loop (lines,
// records, copy blocks): the place where a device services its watchdog. It
// never touches the event record.
void ServiceHook();
