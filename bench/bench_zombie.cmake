set(libs vantage_app vantage_game_zombie)
