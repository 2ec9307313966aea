set(libs vantage_core vantage_game_shared)
