VAR outcome = 3
Only this.
-> END
