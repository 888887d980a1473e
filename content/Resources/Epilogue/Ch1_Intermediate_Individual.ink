VAR members_full_name = ""
When the year turned, members_full_name was still there, and still careful.
-> END
