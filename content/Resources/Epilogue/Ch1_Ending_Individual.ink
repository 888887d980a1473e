VAR members_full_name = ""
The last weeks of that year are not written down anywhere. What is known of members_full_name comes from the people who stayed.
-> END
