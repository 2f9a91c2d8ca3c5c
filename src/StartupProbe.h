// Start-up measurement hook: with ZUMEKO_STARTUP_PROBE set, each top-level window's first
// painted frame is reported on standard output with the time and the peak memory so far.
#pragma once

// Call once, after the application object exists. Does nothing unless the environment
// variable ZUMEKO_STARTUP_PROBE is set; its value "quit" also ends the program after the
// first window has been shown. ZUMEKO_STARTUP_T0, the launch time in seconds since the
// epoch (as bash's $EPOCHREALTIME gives it), adds the time since launch to the report.
void InstallStartupProbe();
